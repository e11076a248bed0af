#pragma once
// The phone's back key on the screen-switching menu: each press does what the
// back button of the topmost panel shown does (the quit panel over the main
// buttons, the settings panel's back, a carousel's back), or nothing when no
// panel with a route is shown (the loading screen).
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

namespace contrail {

class MenuBackKey : public Component {
 public:
  struct Route {
    Ref<SceneObject> panel;
    std::function<void()> back;
  };
  // Topmost first: an overlay before the screen under it. One route runs per press.
  std::vector<Route> routes;

  void OnFrame() override;
};

}  // namespace contrail
