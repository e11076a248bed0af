#pragma once
// The shared components the menu panels lean on. A scene that lacks one gets
// an error line naming who asked, and the caller carries on without it.
#include <string_view>

namespace contrail {

class GameManagerT20;
class MainUIHandler;

GameManagerT20* SelectionManager(std::string_view asker);
MainUIHandler* ScreenSwitcher(std::string_view asker);

}  // namespace contrail
