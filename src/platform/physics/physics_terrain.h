#pragma once
// Terrain shapes: a mesh's triangles under Bullet's bounding volume tree.
#include <btBulletCollisionCommon.h>

#include <glm/vec3.hpp>
#include <memory>

#include "platform/assets/assets.h"

namespace contrail {

// The triangles of `mesh` scaled by `scale`, static only; nullptr when no
// triangle is usable (each must name three vertices that exist and are
// numbers; the others are left out).
std::unique_ptr<btCollisionShape> MakeTerrainShape(std::shared_ptr<const Mesh> mesh,
                                                   const glm::vec3& scale);

}  // namespace contrail
