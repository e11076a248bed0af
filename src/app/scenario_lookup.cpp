/*
 * Walks the world's object hierarchy and counts matches until the wanted one is reached. A match
 * does not stop the walk; the visitor ignores the objects after it.
 */
#include "app/scenario_lookup.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"

namespace contrail::scenario {
void ForEachObject(World& world, const std::function<void(SceneObject&, int depth)>& visit) {
  WalkHierarchy(world.Roots(), [&](SceneObject& object, int depth) {
    visit(object, depth);
    return Walk::Children;
  });
}

SceneObject* FindObject(World& world, std::string_view name, std::int64_t index,
                        const std::function<bool(SceneObject&)>& accept) {
  SceneObject* found = nullptr;
  ForEachObject(world, [&](SceneObject& object, int) {
    if (found || object.name() != name || (accept && !accept(object))) return;
    // The index falls only on a match, so 1 passes over the first match and takes the second. With
    // too few matches the result stays null.
    if (index-- == 0) found = &object;
  });
  return found;
}

Button* FindActiveButton(World& world, std::string_view name, std::int64_t index) {
  return FindActiveWidget<Button>(world, name, index);
}

}  // namespace contrail::scenario
