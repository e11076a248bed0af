#pragma once
// The keyboard's shortcuts in flight: Escape pauses the level and resumes it
// (as the pause panel's buttons do), the "Boost" virtual control holds the
// boost button. Both arrive through the input like every other key, so a
// scenario's `key Escape` and `hold Boost` do the same.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class Button;
class GameManager;

class DesktopKeys : public Component {
 public:
  Ref<GameManager> manager;
  Ref<Button> boost;

  void OnFrame() override;
};

}  // namespace contrail
