// A height grid goes to Bullet as a height field over a copy of its heights,
// scaled and centred as Bullet centres it, its heights bounded evenly about
// zero so that Bullet's origin for them is zero and every corner it makes
// has the mesh's height to the bit. Bullet cuts each of its quads from the
// first corner to the opposite one when asked to flip its edges, as the
// grid's triangles are cut.
//
// Any other mesh's triangles are read in place, and Bullet scales them as it
// reads them: copying them took a sixth of the time a terrain took to set
// up, and as much memory again as the mesh. Only a mesh with triangles to
// leave out is copied. Their bounds are given to Bullet too, which would
// otherwise find them with six passes over the triangles.
#include "platform/physics/physics_terrain.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/physics/physics_convert.h"

namespace contrail {
namespace {

// A mesh's vertices as a grid: `columns` along x in each of `rows` along z.
struct HeightGrid {
  int columns = 0, rows = 0;
  glm::vec3 low{0.0f}, high{0.0f};  // the first vertex and the last
  std::vector<float> heights;       // row by row
};

// Whether `values` step evenly from the first to the last, to within rounding.
bool Even(const std::vector<float>& values) {
  const float first = values.front(), last = values.back();
  const float step = (last - first) / static_cast<float>(values.size() - 1);
  const float tolerance = 1e-5f * std::max(std::abs(first), std::abs(last)) + 1e-6f;
  for (std::size_t i = 0; i < values.size(); ++i)
    if (!(std::abs(values[i] - (first + step * static_cast<float>(i))) <= tolerance)) return false;
  return step > 0;
}

std::optional<HeightGrid> GridOf(const Mesh& mesh) {
  const auto& v = mesh.vertices;
  HeightGrid grid;
  while (static_cast<std::size_t>(grid.columns) < v.size() && v[grid.columns].z == v[0].z)
    ++grid.columns;
  if (grid.columns < 2 || v.size() % grid.columns != 0) return std::nullopt;
  grid.rows = static_cast<int>(v.size() / grid.columns);
  if (grid.rows < 2) return std::nullopt;
  std::vector<float> xs, zs;
  for (int i = 0; i < grid.columns; ++i) xs.push_back(v[i].x);
  for (int j = 0; j < grid.rows; ++j) zs.push_back(v[static_cast<std::size_t>(j) * grid.columns].z);
  if (!Even(xs) || !Even(zs)) return std::nullopt;
  grid.heights.reserve(v.size());
  for (std::size_t k = 0; k < v.size(); ++k) {
    if (v[k].x != xs[k % grid.columns] || v[k].z != zs[k / grid.columns] || !Finite(v[k]))
      return std::nullopt;
    grid.heights.push_back(v[k].y);
  }
  // Each quad's two triangles, in order, cut from its first corner.
  const auto at = [&](int i, int j) { return static_cast<std::uint32_t>(j * grid.columns + i); };
  if (mesh.indices.size() != 6u * (grid.columns - 1) * (grid.rows - 1)) return std::nullopt;
  std::size_t k = 0;
  for (int j = 0; j + 1 < grid.rows; ++j)
    for (int i = 0; i + 1 < grid.columns; ++i)
      for (std::uint32_t corner :
           {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i + 1, j)})
        if (mesh.indices[k++] != corner) return std::nullopt;
  grid.low = v.front();
  grid.high = v.back();
  return grid;
}

// The heights, kept ahead of the Bullet shape that reads them.
struct Heights {
  std::vector<float> values;
};

class HeightGridShape : private Heights, public btHeightfieldTerrainShape {
 public:
  HeightGridShape(HeightGrid grid, float bound)
      : Heights{std::move(grid.heights)},
        btHeightfieldTerrainShape(grid.columns, grid.rows, values.data(), -bound, bound, 1, true),
        columns_(grid.columns),
        rows_(grid.rows) {}

  // The cell under (x, z) of the shape's frame in grid units, clamped to the grid.
  float Column(btScalar x) const { return x / getLocalScaling().x() + 0.5f * (columns_ - 1); }
  float Row(btScalar z) const { return z / getLocalScaling().z() + 0.5f * (rows_ - 1); }
  int columns() const { return columns_; }
  int rows() const { return rows_; }

  // A quad's two triangles, as Bullet makes them.
  void Triangle(int i, int j, bool second, btVector3 corners[3]) const {
    getVertex(i, j, corners[0]);
    getVertex(second ? i + 1 : i, j + 1, corners[1]);
    getVertex(i + 1, second ? j : j + 1, corners[2]);
  }

  // The heights each triangle spans, as scaled: measured once the scale is set.
  void MeasureTriangles() {
    spans_.clear();
    for (int j = 0; j + 1 < rows_; ++j)
      for (int i = 0; i + 1 < columns_; ++i)
        for (bool second : {false, true}) {
          btVector3 c[3];
          Triangle(i, j, second, c);
          spans_.push_back(
              {std::min({c[0].y(), c[1].y(), c[2].y()}), std::max({c[0].y(), c[1].y(), c[2].y()})});
        }
  }
  struct Span {
    btScalar bottom, top;
  };
  const Span& span(int i, int j, bool second) const {
    return spans_[2 * (static_cast<std::size_t>(j) * (columns_ - 1) + i) + second];
  }

 private:
  int columns_, rows_;
  std::vector<Span> spans_;
};

TerrainShape MakeHeightField(const HeightGrid& grid, const glm::vec3& scale) {
  const auto [lowest, highest] = std::minmax_element(grid.heights.begin(), grid.heights.end());
  const float bound = std::max(std::abs(*lowest), std::abs(*highest));
  auto shape = std::make_shared<HeightGridShape>(grid, bound);
  // Bullet spaces the grid's vertices a unit apart before it scales them.
  const glm::vec3 spacing((grid.high.x - grid.low.x) / static_cast<float>(grid.columns - 1), 1.0f,
                          (grid.high.z - grid.low.z) / static_cast<float>(grid.rows - 1));
  shape->setLocalScaling(ToBt(spacing * scale));
  shape->buildAccelerator();
  shape->MeasureTriangles();
  const glm::vec3 centre = (grid.low + grid.high) * 0.5f * scale;
  TerrainShape made;
  made.offset.setOrigin(btVector3(centre.x, 0, centre.z));
  const glm::vec3 half =
      glm::abs(glm::vec3(grid.high.x - grid.low.x, *highest - *lowest, grid.high.z - grid.low.z) *
               scale) *
      0.5f;
  made.halfThickness = std::min({half.x, half.y, half.z});
  made.shape = std::move(shape);
  return made;
}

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

TerrainShape MakeTerrainShape(std::shared_ptr<const Mesh> mesh, const glm::vec3& scale,
                              std::uint64_t& treesBuilt) {
  if (std::optional<HeightGrid> grid = GridOf(*mesh)) return MakeHeightField(*grid, scale);
  auto store = std::make_unique<TriangleStore>(std::move(mesh), scale);
  if (store->count == 0) return {};
  ++treesBuilt;
  TerrainShape made;
  made.shape = std::make_shared<ConcaveMeshShape>(std::move(store));
  made.halfThickness = HalfThickness(*made.shape);
  return made;
}

const HeightGridShape* AsGrid(const btCollisionShape& shape) {
  return shape.getShapeType() == TERRAIN_SHAPE_PROXYTYPE
             ? static_cast<const HeightGridShape*>(
                   &static_cast<const btHeightfieldTerrainShape&>(shape))
             : nullptr;
}

}  // namespace

TerrainShape TerrainShapes::Get(const std::shared_ptr<const Mesh>& mesh, const glm::vec3& scale,
                                std::uint64_t& treesBuilt) {
  // Each shape of a mesh holds it once: held no more often, nothing else holds it.
  std::erase_if(kept_, [](const Kept& k) {
    return k.mesh.use_count() <= static_cast<long>(k.shapes.size());
  });
  auto kept = std::find_if(kept_.begin(), kept_.end(),
                           [&](const Kept& k) { return k.mesh.lock() == mesh; });
  if (kept != kept_.end())
    for (const auto& [keptScale, shape] : kept->shapes)
      if (keptScale == scale) return shape;
  TerrainShape shape = MakeTerrainShape(mesh, scale, treesBuilt);
  if (!shape.shape) return {};
  if (kept == kept_.end()) kept = kept_.insert(kept_.end(), Kept{mesh, {}});
  kept->shapes.emplace_back(scale, shape);
  return shape;
}

btScalar HalfThickness(const btCollisionShape& shape) {
  btVector3 low, high;
  shape.getAabb(btTransform::getIdentity(), low, high);
  const btVector3 half = (high - low) * 0.5f;
  return half[half.minAxis()];
}

bool TriangleUnder(const btCollisionShape& shape, const btVector3& local, btVector3 corners[3]) {
  const HeightGridShape* grid = AsGrid(shape);
  if (!grid) return false;
  const float u = grid->Column(local.x()), v = grid->Row(local.z());
  const int lastColumn = grid->columns() - 1, lastRow = grid->rows() - 1;
  if (!(u >= 0 && u <= lastColumn && v >= 0 && v <= lastRow)) return false;
  const int i = std::min(static_cast<int>(u), lastColumn - 1);
  const int j = std::min(static_cast<int>(v), lastRow - 1);
  grid->Triangle(i, j, v - j < u - i, corners);
  return true;
}

bool TrianglesNear(const btCollisionShape& terrain, const btVector3& low, const btVector3& high) {
  if (const HeightGridShape* grid = AsGrid(terrain)) {
    // The cells whose squares meet the bounds' (a triangle of a cell spans its square).
    const auto cells = [](float from, float to, int count) {
      const float last = static_cast<float>(count - 2);
      return std::pair(static_cast<int>(std::clamp(std::ceil(from) - 1, 0.0f, last + 1)),
                       static_cast<int>(std::clamp(std::floor(to), -1.0f, last)));
    };
    const float u0 = grid->Column(low.x()), u1 = grid->Column(high.x());
    const float v0 = grid->Row(low.z()), v1 = grid->Row(high.z());
    if (!std::isfinite(u0 + u1 + v0 + v1)) return false;
    const auto [i0, i1] = cells(u0, u1, grid->columns());
    const auto [j0, j1] = cells(v0, v1, grid->rows());
    // Over many cells Bullet's own walk of the grid is the cheaper test.
    constexpr int kMostCells = 256;
    if ((i1 - i0 + 1) * (j1 - j0 + 1) > kMostCells) return true;
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i)
        for (bool second : {false, true}) {
          const auto& span = grid->span(i, j, second);
          if (span.bottom <= high.y() && span.top >= low.y()) return true;
        }
    return false;
  }
  if (terrain.getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return true;
  struct Any : btNodeOverlapCallback {
    void processNode(int, int) override { found = true; }
    bool found = false;
  } any;
  // Bullet reads the tree through a shape it does not change, but asks for it as if it did.
  auto& shape =
      const_cast<btBvhTriangleMeshShape&>(static_cast<const btBvhTriangleMeshShape&>(terrain));
  shape.getOptimizedBvh()->reportAabbOverlappingNodex(&any, low, high);
  return any.found;
}

}  // namespace contrail
