/*
 * Scatters prop models over a level's terrain and merges the copies of each kind into a single
 * mesh. AddScenery chooses the kinds for a landscape, Clumps draws random places and keeps those
 * that Fits accepts on the Ground, and AddProps turns a list of places into one drawn object. One
 * Scatter runs through all the calls for a level, so where a kind lands depends on how many
 * numbers were drawn before it. AddPerson and AddRunwayLights draw no random numbers.
 */
#include "content/scenery.h"

#include <cmath>
#include <cstdint>
#include <glm/gtc/constants.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"

namespace contrail::content {
namespace {

struct Placed {
  glm::vec3 at;
  float yaw = 0;  // radians
  float scale = 1;
};

// Draws in the same order on every compiler and library (the standard
// distributions do not promise that).
class Scatter {
 public:
  // The multiplier spreads neighbouring seeds far apart. The 1 makes seed 0 start at 1, since a
  // state of zero would stay zero for ever.
  explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float Next() {  // 0..1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly, so the largest result is just below 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }
  float Between(float low, float high) { return low + (high - low) * Next(); }

 private:
  std::uint32_t state_;
};

// The course: where the levels fly, along +z from the start.
constexpr float kWest = -3500, kEast = 3500, kSouth = -1500, kNorth = 10000;
// Kept clear: the runways and the taxiways beside them near the start.
bool OnTheField(float x, float z) { return std::abs(x) < 220 && z > -800 && z < 3800; }

class Ground {
 public:
  explicit Ground(Landscape landscape)
      : landscape_(landscape), water_(LookOf(landscape).waterLevel) {}
  float Height(float x, float z) const { return MeshHeightAt(landscape_, x, z); }
  // Height change per metre over 80 metres, taken along x and along z, with the larger one
  // returned. A rise of 8 across the 80 metres gives 0.1.
  float Slope(float x, float z) const {
    constexpr float e = 40;
    return std::max(std::abs(Height(x + e, z) - Height(x - e, z)),
                    std::abs(Height(x, z + e) - Height(x, z - e))) /
           (2 * e);
  }
  // Dry starts 3 above the water and Sea a little below it, so the shoreline between them counts
  // as neither and stays empty.
  bool Dry(float x, float z) const { return Height(x, z) > water_ + 3; }
  bool Sea(float x, float z) const { return Height(x, z) < water_ - 0.25f; }
  float Water() const { return water_; }

 private:
  Landscape landscape_;
  float water_;
};

enum class Where { FlatLand, SteepLand, AnyLand, Sea };

// Slopes from 0.15 up to 0.25 are neither flat nor steep, so only AnyLand places props there.
bool Fits(const Ground& g, Where where, float x, float z) {
  if (OnTheField(x, z)) return false;
  switch (where) {
    case Where::FlatLand:
      return g.Dry(x, z) && g.Slope(x, z) < 0.15f;
    case Where::SteepLand:
      return g.Dry(x, z) && g.Slope(x, z) >= 0.25f;
    case Where::AnyLand:
      return g.Dry(x, z);
    case Where::Sea:
      return g.Sea(x, z);
  }
  return false;
}

// `count` places in clumps of `perClump` around random centres, `spread`
// metres across, where they fit; up to `count` tries per place.
std::vector<Placed> Clumps(const Ground& g, Scatter& dice, Where where, int count, int perClump,
                           float spread, float scaleLow, float scaleHigh) {
  std::vector<Placed> placed;
  glm::vec2 centre{0};
  // The tries are shared by all places: 36 houses get 720. When they run out, the list comes back
  // shorter than `count`, possibly empty.
  for (int tries = 0; tries < count * 20 && static_cast<int>(placed.size()) < count; ++tries) {
    // Failed tries count too, so a centre on bad ground is given up after three times `perClump`
    // tries. With 8 per clump that is 24, and on good ground one clump can hold up to 24 places.
    // `perClump` must not be zero. The braces fix the order of the two draws.
    if (tries % (perClump * 3) == 0)
      centre = {dice.Between(kWest, kEast), dice.Between(kSouth, kNorth)};
    // Halved because `spread` is the full width: 500 puts places up to 250 from the centre on each
    // axis.
    const float x = centre.x + dice.Between(-spread, spread) / 2;
    const float z = centre.y + dice.Between(-spread, spread) / 2;
    const float yaw = dice.Between(0, glm::two_pi<float>());
    const float scale = dice.Between(scaleLow, scaleHigh);
    // Checked after all four draws, so every try uses up the same amount of the random sequence
    // whether it is kept or not.
    if (!Fits(g, where, x, z)) continue;
    placed.push_back({{x, where == Where::Sea ? g.Water() : g.Height(x, z), z}, yaw, scale});
  }
  return placed;
}

// One model made of all the copies of `shape`.
std::shared_ptr<const Mesh> Merged(const Mesh& shape, const std::vector<Placed>& placed) {
  auto merged = std::make_shared<Mesh>();
  merged->name = "Scenery/" + shape.name;
  merged->vertices.reserve(shape.vertices.size() * placed.size());
  merged->indices.reserve(shape.indices.size() * placed.size());
  for (const Placed& p : placed) {
    // Each copy's indices count from 0, so they are shifted by the vertices already merged: with a
    // 24 vertex shape the second copy starts at 24.
    const auto base = static_cast<std::uint32_t>(merged->vertices.size());
    // A turn about the vertical axis: a yaw of a quarter turn takes +z to +x. Scaling and turning
    // happen about the shape's origin, which lands on the chosen place.
    const float c = std::cos(p.yaw), s = std::sin(p.yaw);
    for (const glm::vec3& v : shape.vertices)
      merged->vertices.push_back(p.at + p.scale * glm::vec3(c * v.x + s * v.z, v.y, -s * v.x + c * v.z));
    for (std::uint32_t i : shape.indices) merged->indices.push_back(base + i);
  }
  return merged;
}

void AddProps(LevelContext& level, SceneObject& scenery, const char* model, Color color,
              const std::vector<Placed>& placed, std::shared_ptr<Material> paint = nullptr) {
  // With nothing placed, no engine or no model, no object is created.
  if (placed.empty() || !Engine::HasCurrent()) return;
  const std::shared_ptr<const Mesh> shape = engine().resources.Load<Mesh>(std::string("Models/") + model);
  if (!shape) return;
  SceneObject& props = level.world.CreateObject(model, &scenery);
  props.AddComponent<MeshFilter>().sharedMesh = Merged(*shape, placed);
  // A given `paint` replaces `color` entirely.
  props.AddComponent<MeshRenderer>().material = paint ? paint : Paint(model, color);
}

constexpr Color kLeaves{0.22f, 0.42f, 0.18f, 1}, kNeedles{0.14f, 0.3f, 0.18f, 1};
constexpr Color kWalls{0.86f, 0.82f, 0.72f, 1}, kRoofs{0.62f, 0.22f, 0.16f, 1};
constexpr Color kStone{0.5f, 0.46f, 0.42f, 1}, kRedStone{0.6f, 0.38f, 0.26f, 1};
constexpr Color kHull{0.3f, 0.32f, 0.36f, 1};

void Villages(LevelContext& level, SceneObject& scenery, const Ground& g, Scatter& dice,
              int count) {
  // Walls and roofs are separate models because each merged object has one material. Both use this
  // one list, which keeps every roof on its own walls.
  const std::vector<Placed> houses = Clumps(g, dice, Where::FlatLand, count, 8, 500, 0.9f, 1.3f);
  AddProps(level, scenery, "HouseWalls", kWalls, houses);
  AddProps(level, scenery, "HouseRoof", kRoofs, houses);
}

}  // namespace

void AddScenery(LevelContext& level, Landscape landscape) {
  SceneObject& scenery = level.world.CreateObject("Scenery", &level.level);
  const Ground g(landscape);
  // The seed comes from the landscape alone, so a level looks the same on every visit. The two
  // airfields share a case below but differ in seed, so their woods and villages stand in
  // different places.
  Scatter dice(static_cast<std::uint32_t>(landscape) + 7);
  // Within a case the order matters: changing a count or swapping two calls moves everything
  // placed after it.
  switch (landscape) {
    case Landscape::TrainingField:
    case Landscape::NightAirfield:
      AddProps(level, scenery, "Tree", kLeaves,
               Clumps(g, dice, Where::AnyLand, 320, 25, 600, 0.8f, 1.4f));
      Villages(level, scenery, g, dice, 36);
      break;
    case Landscape::Coast:
      AddProps(level, scenery, "Tree", kLeaves,
               Clumps(g, dice, Where::FlatLand, 160, 20, 500, 0.8f, 1.3f));
      AddProps(level, scenery, "Rock", kStone,
               Clumps(g, dice, Where::SteepLand, 90, 10, 400, 1.0f, 3.0f));
      Villages(level, scenery, g, dice, 30);
      AddProps(level, scenery, "Ship", kHull, Clumps(g, dice, Where::Sea, 8, 1, 10, 0.8f, 1.2f));
      break;
    case Landscape::Canyon:
      AddProps(level, scenery, "Rock", kRedStone,
               Clumps(g, dice, Where::AnyLand, 260, 12, 700, 2.0f, 7.0f));
      break;
    case Landscape::Desert:
      AddProps(level, scenery, "Rock", kRedStone,
               Clumps(g, dice, Where::AnyLand, 160, 8, 600, 2.0f, 6.0f));
      Villages(level, scenery, g, dice, 14);
      break;
    case Landscape::Mountains:
      AddProps(level, scenery, "Pine", kNeedles,
               Clumps(g, dice, Where::AnyLand, 360, 30, 700, 0.8f, 1.6f));
      AddProps(level, scenery, "Rock", kStone,
               Clumps(g, dice, Where::SteepLand, 140, 10, 500, 1.5f, 5.0f));
      Villages(level, scenery, g, dice, 20);
      break;
    case Landscape::Sea:
      AddProps(level, scenery, "Ship", kHull, Clumps(g, dice, Where::Sea, 12, 1, 10, 0.8f, 1.2f));
      break;
  }
}

SceneObject& AddPerson(World& world, SceneObject& on, std::shared_ptr<Material> coat) {
  SceneObject& model = world.CreateObject("Model", &on);
  // A world without an engine (a test's) has no models: the body draws as a placeholder.
  if (Engine::HasCurrent())
    model.AddComponent<MeshFilter>().sharedMesh = engine().resources.Load<Mesh>("Models/Person");
  model.AddComponent<MeshRenderer>().material = std::move(coat);
  return model;
}

void AddRunwayLights(LevelContext& level, float z, float length) {
  constexpr float kSpacing = 60, kHalfWidth = 33;
  std::vector<Placed> lights;
  // Measured once at the runway's centre and used for every light, so the rows are level.
  const float ground = level.height(0, z) + 0.5f;  // on the runway's top
  // Pairs start at one end and step by 60. A length of 1200 gives 21 pairs, the last exactly at
  // the far end; a length of 100 gives pairs at -50 and 10 and stops short of it.
  for (float along = -length / 2; along <= length / 2; along += kSpacing)
    for (const float side : {-kHalfWidth, kHalfWidth}) lights.push_back({{side, ground, z + along}});
  auto glow = Paint("RunwayLight", {1.0f, 0.9f, 0.6f, 1});
  auto light = std::make_shared<Texture>();
  light->name = "RunwayLightGlow";
  light->width = light->height = 1;
  // One warm texel is enough for an even glow over the whole lamp.
  light->rgba = {255, 220, 140, 255};
  glow->EnableKeyword("_EMISSION");
  glow->SetTexture("_EmissionMap", std::move(light));
  SceneObject& scenery = level.world.CreateObject("RunwayLights", &level.level);
  // The empty colour is never used, because the glowing material is passed as the paint.
  AddProps(level, scenery, "RunwayLight", {}, lights, std::move(glow));
}

}  // namespace contrail::content
