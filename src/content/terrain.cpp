#include "content/terrain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/math/noise.h"
#include "platform/physics/physics.h"
#include "platform/render/ground_paint.h"

namespace contrail::content {
namespace {

constexpr float kMapSize = 16000.0f;    // metres on a side
constexpr float kMapCentreZ = 6000.0f;  // the courses run north of the start
constexpr int kMapCells = 96;
// How far past the map its edge vertices are drawn out: beyond any camera's reach.
constexpr float kHorizonReach = 40000.0f;
constexpr const char* kLandscapeNames[] = {"TrainingField", "Coast", "Canyon",       "Desert",
                                           "Mountains",     "Sea",   "NightAirfield"};
static_assert(std::size(kLandscapeNames) == static_cast<std::size_t>(Landscape::NightAirfield) + 1);

float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Rolling ground: noise in 0..1 around 0.5, at a scale in metres.
float Rolling(float x, float z, float scale) {
  return noise::Perlin(x / scale + 0.37f, z / scale + 0.71f);
}

// Flat ground for runways and bases: 0 within `half` metres of x = 0,
// rising to the surrounding field over 300 m.
float Flattened(float x, float half, float field) {
  return field * Smooth(half, half + 300.0f, std::abs(x));
}

float TrainingField(float x, float z) {
  return Flattened(x, 250.0f, 70.0f * Rolling(x, z, 900.0f));
}

// Land to the west rising into cliffs and hills, a beach, the sea to the east
// (its surface is the ground there).
float Coast(float x, float z) {
  const float shore = 600.0f + 250.0f * std::sin(z / 1400.0f);
  const float inland = Smooth(shore, shore - 900.0f, x);
  return inland * (40.0f + 160.0f * Rolling(x, z, 1200.0f));
}

// A plateau 260 m high cut by a straight canyon along z, 500 m wide at its
// floor, its walls weathered by noise.
float Canyon(float x, float z) {
  const float wall = Smooth(250.0f, 420.0f, std::abs(x));
  return wall * (260.0f + 40.0f * Rolling(x, z, 700.0f)) + 8.0f * Rolling(x, z, 200.0f);
}

// Dunes and a few mesas.
float Desert(float x, float z) {
  const float dunes = 25.0f * Rolling(x * 2.0f, z, 500.0f);
  const float mesa = Smooth(0.78f, 0.82f, Rolling(x, z, 2600.0f));
  return dunes + 180.0f * mesa;
}

// A valley along z between ranges that rise to 900 m.
float Mountains(float x, float z) {
  const float ranges = Smooth(500.0f, 2200.0f, std::abs(x));
  return 60.0f + ranges * (300.0f + 600.0f * Rolling(x, z, 1500.0f));
}

// Open sea with two low islands off the course.
float Sea(float x, float z) {
  const float island1 = Smooth(900.0f, 300.0f, std::hypot(x + 2500.0f, z - 5000.0f));
  const float island2 = Smooth(700.0f, 200.0f, std::hypot(x - 3000.0f, z - 9000.0f));
  return 90.0f * (island1 + island2) * Rolling(x, z, 400.0f) * 2.0f;
}

float NightAirfield(float x, float z) {
  return Flattened(x, 400.0f, 120.0f * Rolling(x, z, 1100.0f));
}

}  // namespace

// How each landscape looks: water where the sea's surface is the ground,
// sand and red rock in the dry country, snow on the high ranges, and the
// night airfield under a dark sky.
GroundLook LookOf(Landscape landscape) {
  GroundLook look;
  constexpr float kSeaSurface = 0.5f;  // a little over the sea's flat 0, for a clean shore
  switch (landscape) {
    case Landscape::Coast:
    case Landscape::Sea:
      look.waterLevel = kSeaSurface;
      break;
    case Landscape::Canyon:
      look.fields = {0.66f, 0.46f, 0.30f, 1.0f};
      look.otherFields = {0.72f, 0.54f, 0.36f, 1.0f};
      look.patches = {0.56f, 0.50f, 0.30f, 1.0f};
      look.rock = {0.56f, 0.33f, 0.22f, 1.0f};
      break;
    case Landscape::Desert:
      look.fields = {0.80f, 0.69f, 0.47f, 1.0f};
      look.otherFields = {0.76f, 0.63f, 0.42f, 1.0f};
      look.patches = {0.70f, 0.56f, 0.36f, 1.0f};
      look.rock = {0.62f, 0.45f, 0.32f, 1.0f};
      break;
    case Landscape::Mountains:
      look.rock = {0.42f, 0.41f, 0.40f, 1.0f};
      look.snowLine = 650.0f;
      break;
    case Landscape::NightAirfield:
      look.daylight = 0.22f;
      break;
    case Landscape::TrainingField:
      break;
  }
  return look;
}

HeightField HeightOf(Landscape landscape) {
  switch (landscape) {
    case Landscape::TrainingField:
      return TrainingField;
    case Landscape::Coast:
      return Coast;
    case Landscape::Canyon:
      return Canyon;
    case Landscape::Desert:
      return Desert;
    case Landscape::Mountains:
      return Mountains;
    case Landscape::Sea:
      return Sea;
    case Landscape::NightAirfield:
      return NightAirfield;
  }
  return TrainingField;
}

std::shared_ptr<Mesh> GroundMesh(const HeightField& height, float size, int cells, float centreX,
                                 float centreZ) {
  auto mesh = std::make_shared<Mesh>();
  const float step = size / static_cast<float>(cells);
  const float x0 = centreX - size / 2;
  const float z0 = centreZ - size / 2;
  const int side = cells + 1;
  mesh->vertices.reserve(static_cast<std::size_t>(side * side));
  for (int j = 0; j < side; ++j)
    for (int i = 0; i < side; ++i) {
      const float x = x0 + step * static_cast<float>(i);
      const float z = z0 + step * static_cast<float>(j);
      mesh->vertices.push_back({x, height(x, z), z});
    }
  mesh->indices.reserve(static_cast<std::size_t>(cells * cells * 6));
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) {
      const auto at = [side](int a, int b) { return static_cast<std::uint32_t>(b * side + a); };
      // Wound so the faces look up (+y) seen from above.
      mesh->indices.insert(mesh->indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j),
                                                 at(i + 1, j + 1), at(i + 1, j)});
    }
  return mesh;
}

namespace {

// Each landscape's mesh is made once, when a scene first asks for it: every
// load of the play scene builds all the levels, and the meshes never change.
const std::shared_ptr<const Mesh>& LandscapeMesh(Landscape landscape) {
  static std::array<std::shared_ptr<const Mesh>, std::size(kLandscapeNames)> made;
  std::shared_ptr<const Mesh>& mesh = made.at(static_cast<std::size_t>(landscape));
  if (!mesh) {
    auto ground = GroundMesh(HeightOf(landscape), kMapSize, kMapCells, 0.0f, kMapCentreZ);
    ground->name = std::string("Terrain/") + kLandscapeNames[static_cast<std::size_t>(landscape)];
    const float west = -kMapSize / 2, east = kMapSize / 2;
    const float south = kMapCentreZ - kMapSize / 2, north = kMapCentreZ + kMapSize / 2;
    for (glm::vec3& v : ground->vertices) {
      if (v.x <= west) v.x = west - kHorizonReach;
      if (v.x >= east) v.x = east + kHorizonReach;
      if (v.z <= south) v.z = south - kHorizonReach;
      if (v.z >= north) v.z = north + kHorizonReach;
    }
    mesh = std::move(ground);
  }
  return mesh;
}

}  // namespace

float MeshHeightAt(Landscape landscape, float x, float z) {
  const HeightField height = HeightOf(landscape);
  const float step = kMapSize / kMapCells;
  const float u = std::clamp((x + kMapSize / 2) / step, 0.0f, kMapCells - 1e-3f);
  const float v = std::clamp((z - (kMapCentreZ - kMapSize / 2)) / step, 0.0f, kMapCells - 1e-3f);
  const float i = std::floor(u), j = std::floor(v), fu = u - i, fv = v - j;
  const auto corner = [&](float a, float b) {
    return height(-kMapSize / 2 + a * step, kMapCentreZ - kMapSize / 2 + b * step);
  };
  // The cell's two triangles, split from (i, j) to (i + 1, j + 1), as GroundMesh winds them.
  const float h00 = corner(i, j), h11 = corner(i + 1, j + 1);
  if (fv >= fu) return h00 + (corner(i, j + 1) - h00) * fv + (h11 - corner(i, j + 1)) * fu;
  return h00 + (corner(i + 1, j) - h00) * fu + (h11 - corner(i + 1, j)) * fv;
}

SceneObject& AddTerrain(World& world, SceneObject& level, Landscape landscape) {
  SceneObject& terrain = world.CreateObject("Terrain", &level);
  MeshCollider& ground = terrain.AddComponent<MeshCollider>();
  ground.sharedMesh = LandscapeMesh(landscape);
  ground.convex = false;
  ground.isGround = true;
  terrain.AddComponent<GroundPaint>().look = LookOf(landscape);
  return terrain;
}

}  // namespace contrail::content
