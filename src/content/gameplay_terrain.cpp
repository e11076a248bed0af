/*
 * Makes the hilly ground and runway colliders for a level. Height gives the land's height at a
 * point, HillsMesh samples it over a square grid, and AddTerrain hangs that mesh and a box for the
 * runway under the level. The mesh is built on first use and then only read, so several levels can
 * point at it.
 */
#include <cmath>
#include <memory>

#include "content/gameplay_parts.h"
#include "platform/assets/assets.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/math/noise.h"
#include "platform/physics/physics.h"

namespace contrail::content {
namespace {

constexpr int kCells = 64;           // per side
constexpr float kCellSize = 250.0f;  // metres: 16 km of land
constexpr float kHillHeight = 140.0f;
// The runway's strip along z through the origin stays flat, with a margin
// that rises into the hills.
constexpr float kRunwayHalfWidth = 30.0f;
constexpr float kRunwayHalfLength = 1000.0f;
constexpr float kFlatMargin = 400.0f;

// Noise scaled by the distance from the runway strip. At x = 230, z = 0 the larger distance is 200
// m, so rise is 0.5, and noise of 0.5 gives 140 * 0.5 * 0.5 = 35 m.
float Height(float x, float z) {
  const float hills = noise::Perlin(x / 1800.0f + 0.37f, z / 1800.0f + 0.71f);  // about 0..1
  // Negative inside the strip, where both terms are below zero; the clamp that follows turns that
  // into no rise.
  const float fromStrip =
      std::fmax(std::fabs(x) - kRunwayHalfWidth, std::fabs(z) - kRunwayHalfLength);
  const float rise = std::fmin(1.0f, std::fmax(0.0f, fromStrip / kFlatMargin));
  return kHillHeight * hills * rise;
}

// One grid of triangles, made once and shared by every level's terrain.
std::shared_ptr<const Mesh> HillsMesh() {
  static const std::shared_ptr<const Mesh> mesh = [] {
    auto made = std::make_shared<Mesh>();
    made->name = "Hills";
    const float half = kCells * kCellSize / 2;
    // Inclusive bounds, since 64 cells need 65 vertices a side; the land runs from -8000 to 8000
    // on both axes.
    for (int row = 0; row <= kCells; ++row) {
      for (int column = 0; column <= kCells; ++column) {
        const float x = static_cast<float>(column) * kCellSize - half;
        const float z = static_cast<float>(row) * kCellSize - half;
        made->vertices.push_back({x, Height(x, z), z});
      }
    }
    const auto at = [](int row, int column) {
      // Vertices lie row by row, so row 1, column 0 is index 65; this must match the order of the
      // loops above.
      return static_cast<std::uint32_t>(row * (kCells + 1) + column);
    };
    for (int row = 0; row < kCells; ++row) {
      for (int column = 0; column < kCells; ++column) {
        // Two triangles per cell, split along one diagonal and wound so that their normals point
        // up (+y).
        made->indices.insert(made->indices.end(),
                             {at(row, column), at(row + 1, column), at(row + 1, column + 1),
                              at(row, column), at(row + 1, column + 1), at(row, column + 1)});
      }
    }
    return std::shared_ptr<const Mesh>(std::move(made));
  }();
  return mesh;
}

}  // namespace

SceneObject& AddTerrain(World& world, SceneObject& level) {
  SceneObject& terrain = world.CreateObject("Terrain", &level);
  MeshCollider& ground = terrain.AddComponent<MeshCollider>();
  ground.sharedMesh = HillsMesh();
  // A convex shape would bridge the valleys between the hills.
  ground.convex = false;
  ground.isGround = true;

  SceneObject& runway = world.CreateObject("Runway", &terrain);
  BoxCollider& strip = runway.AddComponent<BoxCollider>();
  // 60 m wide and 2000 m long; the centre's 0.1 puts the underside at y = 0.
  strip.size = {2 * kRunwayHalfWidth, 0.2f, 2 * kRunwayHalfLength};
  strip.center = {0.0f, 0.1f, 0.0f};
  strip.isGround = true;
  return terrain;
}

}  // namespace contrail::content
