#pragma once
// Finding objects and widgets by name, and pressing them as a player's
// pointer does: the scenario runner and the autoplay both go through here, so
// both reach the game only where a player's finger could. Order is the
// hierarchy's: survivors first, then the active scene, depth first, parents
// before children.
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <string_view>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace contrail {

class Button;
class Input;
class PointerTarget;

// Every object, inactive ones too, with its depth (0 for a root).
void ForEachObject(World& world, const std::function<void(SceneObject&, int depth)>& visit);

// The index-th object named `name` (from 0) for which `accept` holds.
SceneObject* FindObject(World& world, std::string_view name, std::int64_t index,
                        const std::function<bool(SceneObject&)>& accept = {});

// The index-th active T (enabled, on an object active in the hierarchy) on
// objects named `name`, in component order on each object.
template <class T>
T* FindActiveWidget(World& world, std::string_view name, std::int64_t index) {
  T* found = nullptr;
  world.FirstNamed(name, [&](SceneObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const auto& component : object.components())
      if (auto* widget = dynamic_cast<T*>(component.get());
          widget && widget->enabled() && index-- == 0) {
        found = widget;
        return true;
      }
    return false;
  });
  return found;
}

// The index-th active Button on objects named `name`, pressable or not.
Button* FindActiveButton(World& world, std::string_view name, std::int64_t index);
// Held buttons, on-screen virtual buttons and the joystick.
PointerTarget* FindPointerTarget(World& world, std::string_view name, std::int64_t index);

enum class ClickResult { Clicked, NoButton, NotPressable };
// A click on the index-th active Button named `name`.
ClickResult ClickButton(World& world, std::string_view name, std::int64_t index = 0);

// The stick as a player moves it: through the on-screen joystick when one is
// shown (pressing it if needed, so its move event fires), straight to the
// input otherwise. Each axis is clamped to -1..1.
void MoveStick(World& world, Input& input, glm::vec2 axes);

}  // namespace contrail
