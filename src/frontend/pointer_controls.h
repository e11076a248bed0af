#pragma once
// The mouse on the widgets: a press goes down on the widget under the
// pointer (its pointer-down), a drag moves a held joystick, and letting go
// lets it up (pointer-up) and, over the button it went down on, clicks it.
#include <glm/vec2.hpp>
#include <vector>

#include "frontend/ui_layout.h"
#include "platform/core/handle.h"

namespace contrail {
class PointerTarget;
class World;
}  // namespace contrail

namespace contrail::frontend {

class PointerControls {
 public:
  // Positions in logical pixels, from the bottom-left corner.
  void Down(const std::vector<UiItem>& items, glm::vec2 at);
  void Move(const std::vector<UiItem>& items, glm::vec2 at);
  void Up(const std::vector<UiItem>& items, glm::vec2 at);
  // Lets go without a click, as when the window loses the mouse.
  void Cancel();

  const SceneObject* hovered() const { return hovered_.TryGet(); }
  const SceneObject* held() const;

 private:
  Ref<PointerTarget> held_;
  Ref<SceneObject> hovered_;
};

// Hands `stick` to every shown PointerStick of `world` (tilt steering).
void AimPointerSticks(World& world, glm::vec2 stick);

}  // namespace contrail::frontend
