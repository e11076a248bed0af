#pragma once
// Finding objects and widgets for scenario commands. Order is the hierarchy's:
// survivors first, then the active scene, depth first, parents before children.
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/core/scene_object.h"

namespace contrail {
class Button;
class World;
}  // namespace contrail

namespace contrail::scenario {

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
  ForEachObject(world, [&](SceneObject& object, int) {
    if (found || object.name() != name || !object.activeInHierarchy()) return;
    for (T* widget : object.GetComponents<T>())
      if (widget->enabled() && index-- == 0) {
        found = widget;
        return;
      }
  });
  return found;
}

// The index-th active Button on objects named `name`, pressable or not.
Button* FindActiveButton(World& world, std::string_view name, std::int64_t index);

}  // namespace contrail::scenario
