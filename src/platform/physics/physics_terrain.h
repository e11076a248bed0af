#pragma once
// Terrain shapes: a height grid as Bullet's height field, any other mesh's
// triangles under Bullet's bounding volume tree.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "platform/assets/assets.h"

namespace contrail {

// A terrain's shape and where it sits in its collider's frame: a height
// field is centred on its grid, a triangle mesh sits where its mesh does.
struct TerrainShape {
  std::shared_ptr<btCollisionShape> shape;
  btTransform offset = btTransform::getIdentity();
  btScalar halfThickness = 0;  // the least half-extent of its triangles' bounds
};

// The terrain shapes made so far, static only. A mesh laid out as a height
// grid (rows of evenly spaced vertices along x, one row per step along z,
// each quad cut from its first corner to the opposite one, as the levels'
// landscapes are) becomes a height field over its heights: no tree to build,
// and a ray walks the grid's cells along its way. Any other mesh is read in
// place as triangles under a bounding volume tree, the mesh held by the
// shape (a triangle that names a vertex that is missing or not a number is
// left out). Each shape is kept for as long as its mesh may be asked for
// again: every load of a level brings the same terrains back. One whose mesh
// nothing else holds any more is let go when the next is asked for. A mesh is
// not changed once in use, so a mesh and a scale name one shape.
class TerrainShapes {
 public:
  // The kept shape, or a new one (a tree built counted in `treesBuilt`);
  // no shape when no triangle is usable, and then nothing is kept.
  TerrainShape Get(const std::shared_ptr<const Mesh>& mesh, const glm::vec3& scale,
                   std::uint64_t& treesBuilt);

 private:
  // A mesh's shapes, one per scale; each of them holds the mesh.
  struct Kept {
    std::weak_ptr<const Mesh> mesh;
    std::vector<std::pair<glm::vec3, TerrainShape>> shapes;
  };
  std::vector<Kept> kept_;
};

// The least half-extent of a shape's own bounds (a height field's are wider
// than its triangles' and come with the terrain's shape).
btScalar HalfThickness(const btCollisionShape& shape);

// Where a vertical line through `local` (in the shape's frame) meets a
// height field's surface: the triangle it crosses there, its corners in the
// shape's frame; false off the grid or for any other shape.
bool TriangleUnder(const btCollisionShape& shape, const btVector3& local, btVector3 corners[3]);

// Whether any of a terrain's triangles has bounds that meet `low`..`high`
// (in the terrain's frame). A terrain's own bounds span the whole map; its
// triangles are what a body or a ray could meet, as if the terrain were made
// of one object per triangle. A box over a great part of a height field is
// taken to be near it.
bool TrianglesNear(const btCollisionShape& terrain, const btVector3& low, const btVector3& high);

}  // namespace contrail
