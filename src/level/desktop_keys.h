#pragma once
// The keyboard's shortcut in flight: Escape (a controller's Start) pauses
// the level and resumes it, as the pause panel's buttons do. It arrives
// through the input like every other key, so a scenario's `key Escape` does
// the same.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class GameManager;

class DesktopKeys : public Component {
 public:
  Ref<GameManager> manager;

  void OnFrame() override;
};

}  // namespace contrail
