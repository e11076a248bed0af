// A terrain's triangles are read in place from its mesh, which the shape
// keeps alive, and Bullet scales them as it reads them: copying them took a
// sixth of the time a terrain takes to set up, and as much memory again as
// the mesh. Only a mesh with triangles to leave out is copied. Their bounds
// are given to Bullet too, which would otherwise find them with six passes
// over the triangles. Either way Bullet sees the same numbers.
#include "platform/physics/physics_terrain.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics/physics_convert.h"

namespace contrail {
namespace {

bool Usable(const Mesh& mesh, std::size_t i) {
  for (std::size_t k = i; k < i + 3; ++k)
    if (mesh.indices[k] >= mesh.vertices.size() || !Finite(mesh.vertices[mesh.indices[k]]))
      return false;
  return true;
}

struct Bounds {
  btVector3 low{BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
  btVector3 high = -low;
  void Add(const btVector3& corner) {
    low.setMin(corner);
    high.setMax(corner);
  }
};

// The triangles Bullet reads, and what they are read from.
struct TriangleStore {
  TriangleStore(std::shared_ptr<const Mesh> source, const glm::vec3& scale)
      : mesh(std::move(source)) {
    const std::size_t faces = mesh->indices.size() / 3;
    bool allUsable = true;
    for (std::size_t t = 0; t < faces && allUsable; ++t) allUsable = Usable(*mesh, 3 * t);
    Bounds bounds;
    if (allUsable) {
      btIndexedMesh part;
      part.m_numTriangles = static_cast<int>(faces);
      part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
      part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
      part.m_numVertices = static_cast<int>(mesh->vertices.size());
      part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->vertices.data());
      part.m_vertexStride = sizeof(glm::vec3);
      part.m_vertexType = PHY_FLOAT;
      inPlace.addIndexedMesh(part, PHY_INTEGER);
      inPlace.setScaling(ToBt(scale));
      count = part.m_numTriangles;
      for (std::size_t k = 0; k < 3 * faces; ++k)
        bounds.Add(ToBt(mesh->vertices[mesh->indices[k]] * scale));
    } else {
      copy = std::make_unique<btTriangleMesh>();
      for (std::size_t t = 0; t < faces; ++t) {
        if (!Usable(*mesh, 3 * t)) continue;
        btVector3 corner[3];
        for (int k = 0; k < 3; ++k) {
          corner[k] = ToBt(mesh->vertices[mesh->indices[3 * t + k]] * scale);
          bounds.Add(corner[k]);
        }
        copy->addTriangle(corner[0], corner[1], corner[2]);
      }
      count = copy->getNumTriangles();
    }
    if (count > 0) triangles().setPremadeAabb(bounds.low, bounds.high);
  }

  btTriangleIndexVertexArray& triangles() { return copy ? *copy : inPlace; }

  std::shared_ptr<const Mesh> mesh;
  btTriangleIndexVertexArray inPlace;
  std::unique_ptr<btTriangleMesh> copy;
  int count = 0;
};

// The bounding volume tree is built once per shape, over triangles the shape keeps.
class ConcaveMeshShape : public btBvhTriangleMeshShape {
 public:
  explicit ConcaveMeshShape(std::unique_ptr<TriangleStore> store)
      : btBvhTriangleMeshShape(&store->triangles(), true), store_(std::move(store)) {}

 private:
  std::unique_ptr<TriangleStore> store_;
};

std::shared_ptr<btCollisionShape> MakeTerrainShape(std::shared_ptr<const Mesh> mesh,
                                                   const glm::vec3& scale) {
  auto store = std::make_unique<TriangleStore>(std::move(mesh), scale);
  if (store->count == 0) return nullptr;
  return std::make_shared<ConcaveMeshShape>(std::move(store));
}

}  // namespace

std::shared_ptr<btCollisionShape> TerrainShapes::Get(const std::shared_ptr<const Mesh>& mesh,
                                                     const glm::vec3& scale,
                                                     std::uint64_t& built) {
  // Each shape of a mesh holds it once: held no more often, nothing else holds it.
  std::erase_if(kept_, [](const Kept& k) {
    return k.mesh.use_count() <= static_cast<long>(k.shapes.size());
  });
  auto kept = std::find_if(kept_.begin(), kept_.end(),
                           [&](const Kept& k) { return k.mesh.lock() == mesh; });
  if (kept != kept_.end())
    for (const auto& [keptScale, shape] : kept->shapes)
      if (keptScale == scale) return shape;
  std::shared_ptr<btCollisionShape> shape = MakeTerrainShape(mesh, scale);
  if (!shape) return nullptr;
  ++built;
  if (kept == kept_.end()) kept = kept_.insert(kept_.end(), Kept{mesh, {}});
  kept->shapes.emplace_back(scale, shape);
  return shape;
}

}  // namespace contrail
