// Every landscape's ground, given to Bullet as a height field, answers rays
// and stops bodies as the same triangles under a bounding volume tree do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/terrain.h"
#include "platform/core/clock.h"
#include "platform/core/scene_object.h"
#include "platform/physics/physics.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

using content::Landscape;

constexpr Landscape kLandscapes[] = {
    Landscape::TrainingField, Landscape::Coast, Landscape::Canyon,       Landscape::Desert,
    Landscape::Mountains,     Landscape::Sea,   Landscape::NightAirfield};

// The same triangles, each wound as before, in the opposite order: no longer
// laid out as a grid, so they go under a tree.
std::shared_ptr<Mesh> Shuffled(const Mesh& grid) {
  auto mesh = std::make_shared<Mesh>(grid);
  const std::size_t faces = mesh->indices.size() / 3;
  for (std::size_t t = 0; t < faces; ++t)
    std::copy_n(grid.indices.begin() + static_cast<long>(3 * (faces - 1 - t)), 3,
                mesh->indices.begin() + static_cast<long>(3 * t));
  return mesh;
}

struct Probe {
  glm::vec3 origin, direction;
  float reach;
};

// Straight down over the whole map (on vertices, edges and inside cells),
// slanting down from above it, and low along the courses.
std::vector<Probe> Probes() {
  std::vector<Probe> probes;
  for (float x = -8000; x <= 8000; x += 16000.0f / 96 * 2.5f)
    for (float z = -2000; z <= 14000; z += 16000.0f / 96 * 1.5f)
      probes.push_back({{x, 1500, z}, {0, -1, 0}, 3000});
  for (int i = 0; i < 400; ++i) {
    const float a = 0.37f * static_cast<float>(i);
    const glm::vec3 from(3000 * std::sin(a), 200 + 2.0f * static_cast<float>(i),
                         6000 + 7000 * std::cos(1.3f * a));
    probes.push_back(
        {from, {std::cos(a), -0.1f - 0.002f * static_cast<float>(i), std::sin(a)}, 4000});
  }
  for (float z = 0; z < 12000; z += 700) probes.push_back({{-300, 40, z}, {0.2f, -0.01f, 1}, 3000});
  return probes;
}

struct Answer {
  std::optional<RaycastHit> any, ground;
};

class TerrainShapesTest : public EngineTest {
 protected:
  // The landscape's ground, once as the game makes it and once shuffled.
  void MakeBoth(Landscape landscape) {
    SceneObject& level = world().CreateObject("Level");
    grid_ = &content::AddTerrain(world(), level, landscape);
    tree_ = &content::AddTerrain(world(), level, landscape);
    MeshCollider& triangles = *tree_->GetComponent<MeshCollider>();
    triangles.sharedMesh = Shuffled(*triangles.sharedMesh);
  }
  // Only the one or the other is there.
  void Use(bool grid) {
    tree_->SetActive(!grid);
    grid_->SetActive(grid);
    world().Frame(Clock::kPhysicsStep);
  }
  std::vector<Answer> Answers(const std::vector<Probe>& probes) {
    std::vector<Answer> answers;
    for (const Probe& p : probes)
      answers.push_back({engine->physics.Raycast(p.origin, p.direction, p.reach),
                         engine->physics.RaycastGround(p.origin, p.direction, p.reach)});
    return answers;
  }
  SceneObject* grid_ = nullptr;
  SceneObject* tree_ = nullptr;
};

// Whether a point of the map is on no edge of the grid's triangles, where the
// triangles that meet have normals of their own and either may answer.
bool InsideATriangle(const glm::vec3& point) {
  constexpr float kCell = 16000.0f / 96;
  const float u = (point.x + 8000) / kCell, v = (point.z + 2000) / kCell;
  const float fu = u - std::floor(u), fv = v - std::floor(v);
  constexpr float kMargin = 1e-3f;
  return std::min({fu, 1 - fu, fv, 1 - fv, std::abs(fu - fv)}) > kMargin;
}

void ExpectSame(const std::optional<RaycastHit>& grid, const std::optional<RaycastHit>& tree,
                const std::string& where) {
  ASSERT_EQ(grid.has_value(), tree.has_value()) << where;
  if (!grid) return;
  // Within rounding: the height field's corners are the mesh's to the bit,
  // but Bullet meets them in the field's own frame, centred on the map.
  EXPECT_NEAR(grid->distance, tree->distance, 2e-3f + 1e-6f * tree->distance) << where;
  EXPECT_NEAR(glm::distance(grid->point, tree->point), 0, 4e-3f) << where;
  if (InsideATriangle(tree->point)) {
    EXPECT_GT(glm::dot(grid->normal, tree->normal), 0.99999f) << where;
  }
}

TEST_F(TerrainShapesTest, RaysMeetTheHeightFieldWhereTheyMeetTheTriangles) {
  const std::vector<Probe> probes = Probes();
  for (Landscape landscape : kLandscapes) {
    MakeBoth(landscape);
    Use(true);
    const std::vector<Answer> grid = Answers(probes);
    Use(false);
    const std::vector<Answer> tree = Answers(probes);
    int hits = 0;
    for (std::size_t i = 0; i < probes.size(); ++i) {
      const std::string where = "landscape " + std::to_string(static_cast<int>(landscape)) +
                                ", probe " + std::to_string(i);
      ExpectSame(grid[i].any, tree[i].any, where);
      ExpectSame(grid[i].ground, tree[i].ground, where + " (ground)");
      hits += tree[i].ground.has_value();
    }
    EXPECT_GT(hits, static_cast<int>(probes.size()) / 2);
    world().Destroy(grid_->root());
    world().Frame(Clock::kPhysicsStep);
  }
}

TEST_F(TerrainShapesTest, BodiesComeToRestOnTheHeightFieldWhereTheyRestOnTheTriangles) {
  for (Landscape landscape : {Landscape::Canyon, Landscape::Mountains, Landscape::Desert}) {
    MakeBoth(landscape);
    // Dropped from 3 m over the ground, the same points for both.
    std::vector<glm::vec3> start;
    Use(false);
    for (int i = 0; i < 12; ++i) {
      const float x = -2400 + 400.0f * static_cast<float>(i);
      const float z = 1000 + 830.0f * static_cast<float>(i);
      const auto ground = engine->physics.RaycastGround({x, 2000, z}, {0, -1, 0}, 3000);
      ASSERT_TRUE(ground);
      start.push_back(ground->point + glm::vec3(0, 3, 0));
    }
    // Where each body came to rest, and its height there over the ground.
    std::vector<glm::vec3> rest[2];
    std::vector<float> over[2];
    for (bool grid : {true, false}) {
      Use(grid);
      std::vector<SceneObject*> bodies;
      for (int i = 0; i < 12; ++i) {
        SceneObject& body = world().CreateObject("Body");
        body.transform().localPosition = start[static_cast<std::size_t>(i)];
        if (i % 2) {
          body.AddComponent<SphereCollider>().radius = 1;
        } else {
          body.AddComponent<BoxCollider>().size = {2, 1, 3};
        }
        // Damped enough to settle where they land rather than roll down the slopes.
        RigidBody& rigidbody = body.AddComponent<RigidBody>();
        rigidbody.drag = 3;
        rigidbody.angularDrag = 3;
        bodies.push_back(&body);
      }
      for (int step = 0; step < 240; ++step) world().Frame(Clock::kPhysicsStep);
      for (SceneObject* body : bodies) {
        const glm::vec3 at = body->transform().position();
        const auto ground = engine->physics.RaycastGround(at, {0, -1, 0}, 10);
        rest[grid].push_back(at);
        over[grid].push_back(ground ? ground->distance : -1);
        world().Destroy(*body);
      }
    }
    // Balls roll alike, within the spread that rounding makes over four
    // seconds of rolling down a slope. A box landing on a corner tumbles
    // where rounding sends it (the order Bullet meets the triangles in, a
    // tree's or the grid's, is enough), but comes to rest on the ground too.
    for (std::size_t i = 0; i < rest[0].size(); ++i) {
      const std::string which = "landscape " + std::to_string(static_cast<int>(landscape)) +
                                ", body " + std::to_string(i);
      if (i % 2) {
        EXPECT_LT(glm::distance(rest[0][i], rest[1][i]), 0.5f) << which;
        EXPECT_NEAR(over[0][i], over[1][i], 0.01f) << which;
      }
      for (const auto& height : over) EXPECT_GT(height[i], 0.45f) << which;
    }
    world().Destroy(grid_->root());
    world().Frame(Clock::kPhysicsStep);
  }
}

}  // namespace
}  // namespace contrail::testing
