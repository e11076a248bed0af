#include "app/scenario_lookup.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"

namespace contrail::scenario {
namespace {

void Visit(SceneObject& object, int depth, const std::function<void(SceneObject&, int)>& visit) {
  visit(object, depth);
  for (SceneObject* child : object.children()) Visit(*child, depth + 1, visit);
}

}  // namespace

void ForEachObject(World& world, const std::function<void(SceneObject&, int depth)>& visit) {
  for (SceneObject* root : world.Roots()) Visit(*root, 0, visit);
}

SceneObject* FindObject(World& world, std::string_view name, std::int64_t index,
                        const std::function<bool(SceneObject&)>& accept) {
  SceneObject* found = nullptr;
  ForEachObject(world, [&](SceneObject& object, int) {
    if (found || object.name() != name || (accept && !accept(object))) return;
    if (index-- == 0) found = &object;
  });
  return found;
}

Button* FindActiveButton(World& world, std::string_view name, std::int64_t index) {
  return FindActiveWidget<Button>(world, name, index);
}

}  // namespace contrail::scenario
