#pragma once
// Copies of templates placed in the world: the root stands at the given world
// position and rotation before any creation step of the copy runs, so its
// components start where they appear.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/template.h"

namespace contrail {

class SceneObject;
class World;

SceneObject& InstantiateAt(World& world, const Template& source, SceneObject* parent,
                           const glm::vec3& position, const glm::quat& rotation);

}  // namespace contrail
