/*
 * Carries one press from Down to Up or Cancel, with held_ as the state between those calls. Down
 * records the widget it hit, Move drags it if it is a joystick, and Up or Cancel sends its
 * PointerUp. Hover is tracked apart from the press, and AimPointerSticks uses none of this state.
 */
#include "frontend/pointer_controls.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/on_screen_controls.h"
#include "platform/ui/widgets.h"

namespace contrail::frontend {
namespace {

PointerTarget* TargetAt(const std::vector<UiItem>& items, glm::vec2 at) {
  const UiItem* hit = HitTest(items, at);
  if (!hit || hit->role == Role::Backdrop || !hit->object) return nullptr;
  return hit->object->GetComponent<PointerTarget>();
}

}  // namespace

const SceneObject* PointerControls::held() const {
  const PointerTarget* target = held_.TryGet();
  return target ? &target->object() : nullptr;
}

void PointerControls::Down(const std::vector<UiItem>& items, glm::vec2 at) {
  // A press still held gets its PointerUp here, before held_ is overwritten.
  Cancel();
  PointerTarget* target = TargetAt(items, at);
  if (!target || !target->IsActiveAndEnabled()) return;
  if (const auto* button = dynamic_cast<Button*>(target); button && !button->IsPressable()) return;
  held_ = target;
  target->PointerDown();
  if (auto* stick = dynamic_cast<Joystick*>(target)) stick->DragTo(at);
}

void PointerControls::Move(const std::vector<UiItem>& items, glm::vec2 at) {
  PointerTarget* target = TargetAt(items, at);
  hovered_ = target ? &target->object() : nullptr;
  // The drag goes to the held joystick, not the widget under the pointer, so it goes on after the
  // pointer has left the stick.
  if (auto* stick = dynamic_cast<Joystick*>(held_.TryGet())) stick->DragTo(at);
}

void PointerControls::Up(const std::vector<UiItem>& items, glm::vec2 at) {
  PointerTarget* target = held_.TryGet();
  // Cleared before PointerUp runs, so a Cancel made during that call finds nothing held and cannot
  // let the widget up twice.
  held_ = nullptr;
  if (!target) return;
  target->PointerUp();
  // A click needs the pointer to come up on the button it went down on.
  if (auto* button = dynamic_cast<Button*>(target); button && TargetAt(items, at) == button)
    button->Press();
}

void PointerControls::Cancel() {
  PointerTarget* target = held_.TryGet();
  held_ = nullptr;
  if (target) target->PointerUp();
}

void AimPointerSticks(World& world, glm::vec2 stick) {
  WalkHierarchy(world.Roots(), [&](SceneObject& o) {
    if (!o.activeInHierarchy()) return Walk::SkipChildren;
    if (PointerStick* tilt = o.GetComponent<PointerStick>(); tilt && tilt->enabled())
      tilt->Steer(stick);
    return Walk::Children;
  });
}

}  // namespace contrail::frontend
