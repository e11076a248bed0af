#pragma once
// Finding objects and widgets for scenario commands. Order is the hierarchy's:
// survivors first, then the active scene, depth first, parents before children.
#include <cstdint>
#include <functional>
#include <string_view>

namespace contrail {
class Button;
class SceneObject;
class World;
}  // namespace contrail

namespace contrail::scenario {

// Every object, inactive ones too, with its depth (0 for a root).
void ForEachObject(World& world, const std::function<void(SceneObject&, int depth)>& visit);

// The index-th object named `name` (from 0) for which `accept` holds.
SceneObject* FindObject(World& world, std::string_view name, std::int64_t index,
                        const std::function<bool(SceneObject&)>& accept = {});

// The index-th active Button (enabled, on an object active in the hierarchy)
// on objects named `name`, pressable or not.
Button* FindActiveButton(World& world, std::string_view name, std::int64_t index);

}  // namespace contrail::scenario
