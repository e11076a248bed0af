#pragma once
// Terrain shapes: a mesh's triangles under Bullet's bounding volume tree.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "platform/assets/assets.h"

namespace contrail {

// The terrain shapes made so far: each the triangles of a mesh, scaled,
// static only, read in place from the mesh, which the shape holds on to (a
// triangle that names a vertex that is missing or not a number is left out).
// Each is kept for as long as its mesh may be asked for again: every load of
// a level brings the same terrains back, and building their trees was an
// eighth of the autoplay's time. One whose mesh nothing else holds any more
// is let go when the next is asked for. A mesh is not changed once in use (a
// shape reads it in place), so a mesh and a scale name one shape.
class TerrainShapes {
 public:
  // The kept shape, or a new one, counted in `built`; nullptr when no
  // triangle is usable, and then nothing is kept.
  std::shared_ptr<btCollisionShape> Get(const std::shared_ptr<const Mesh>& mesh,
                                        const glm::vec3& scale, std::uint64_t& built);

 private:
  // A mesh's shapes, one per scale; each of them holds the mesh.
  struct Kept {
    std::weak_ptr<const Mesh> mesh;
    std::vector<std::pair<glm::vec3, std::shared_ptr<btCollisionShape>>> shapes;
  };
  std::vector<Kept> kept_;
};

}  // namespace contrail
