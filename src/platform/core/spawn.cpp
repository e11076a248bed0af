/*
 * Converts a world pose to the parent's frame and sets it inside a wrapped build, which
 * World::Instantiate runs before activation.
 */
#include "platform/core/spawn.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace contrail {

SceneObject& InstantiateAt(World& world, const Template& source, SceneObject* parent,
                           const glm::vec3& position, const glm::quat& rotation) {
  const Transform* frame = parent ? &parent->transform() : nullptr;
  // With an unrotated, unscaled parent at x = 10, world x = 12 becomes local 2.
  const glm::vec3 localPosition = frame ? frame->InverseTransformPoint(position) : position;
  const glm::quat localRotation = frame ? glm::inverse(frame->rotation()) * rotation : rotation;
  const Template placed{source.name, [&](SceneObject& root) {
                          // Build goes first, so the pose given here replaces any it sets.
                          if (source.build) source.build(root);
                          root.transform().localPosition = localPosition;
                          root.transform().localRotation = localRotation;
                        }};
  return world.Instantiate(placed, parent);
}

}  // namespace contrail
