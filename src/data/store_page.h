#pragma once
// Store pages are settings (rate_url, more_games_url, ...), so an operator can
// point them at the real listings without a new build.
#include <string_view>

namespace contrail {

// Opens the address held by the named setting.
void OpenStorePage(std::string_view setting);

}  // namespace contrail
