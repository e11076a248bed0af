/*
 * Turns a name and a count into an object or widget and drives what it finds. Each lookup hands
 * World::FirstNamed a predicate that counts matches down. ClickButton goes through the same
 * active-widget search as the rest, while MoveStick looks for a Joystick by type and needs no
 * name.
 */
#include "platform/ui/widget_lookup.h"

#include <glm/common.hpp>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/services/input.h"
#include "platform/ui/on_screen_controls.h"
#include "platform/ui/widgets.h"

namespace contrail {
void ForEachObject(World& world, const std::function<void(SceneObject&, int depth)>& visit) {
  WalkHierarchy(world.Roots(), [&](SceneObject& object, int depth) {
    visit(object, depth);
    return Walk::Children;
  });
}

SceneObject* FindObject(World& world, std::string_view name, std::int64_t index,
                        const std::function<bool(SceneObject&)>& accept) {
  return world.FirstNamed(name, [&](SceneObject& object) {
    // Only accepted objects use up the index, as && skips the decrement for others. With index 1
    // the first accepted object compares 1 with 0 and fails, the second compares 0 and is taken.
    return (!accept || accept(object)) && index-- == 0;
  });
}

Button* FindActiveButton(World& world, std::string_view name, std::int64_t index) {
  return FindActiveWidget<Button>(world, name, index);
}

PointerTarget* FindPointerTarget(World& world, std::string_view name, std::int64_t index) {
  return FindActiveWidget<PointerTarget>(world, name, index);
}

ClickResult ClickButton(World& world, std::string_view name, std::int64_t index) {
  Button* button = FindActiveButton(world, name, index);
  if (!button) return ClickResult::NoButton;
  return button->Press() ? ClickResult::Clicked : ClickResult::NotPressable;
}

void MoveStick(World& world, Input& input, glm::vec2 axes) {
  axes = glm::clamp(axes, glm::vec2(-1), glm::vec2(1));
  if (Joystick* joystick = world.FindFirst<Joystick>())
    joystick->Move(axes);
  else
    input.SetStick(axes.x, axes.y);
}

}  // namespace contrail
