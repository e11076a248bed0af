/*
 * Compares the name of a group's first child with a marker, checking for emptiness first.
 */
#include "missions/task_group.h"

#include "platform/core/scene_object.h"

namespace contrail {

bool FirstChildIs(const Ref<SceneObject>& group, std::string_view marker) {
  SceneObject* found = group.TryGet();
  return found && found->childCount() > 0 && found->child(0).name() == marker;
}

}  // namespace contrail
