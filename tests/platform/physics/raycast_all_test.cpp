// Rays cast all at once answer as each cast alone does.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/clock.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

// A 9 × 9 grid of 10 m cells over rolling heights, cut as the landscapes are.
std::shared_ptr<Mesh> Hills() {
  auto mesh = std::make_shared<Mesh>();
  constexpr int kSide = 9;
  for (int j = 0; j < kSide; ++j)
    for (int i = 0; i < kSide; ++i)
      mesh->vertices.push_back(
          {10.0f * i - 40, 4 * std::sin(0.7f * i) * std::cos(0.5f * j), 10.0f * j - 40});
  // Cells are one fewer than vertices along each side: 8 × 8 cells of two triangles make 128.
  for (int j = 0; j + 1 < kSide; ++j)
    for (int i = 0; i + 1 < kSide; ++i) {
      // Vertices were pushed row by row, j outermost, so column a of row b is at b · 9 + a: at(1,
      // 2) is 19, the vertex at x -30, z -20.
      const auto at = [](int a, int b) { return static_cast<std::uint32_t>(b * kSide + a); };
      mesh->indices.insert(mesh->indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j),
                                                 at(i + 1, j + 1), at(i + 1, j)});
    }
  return mesh;
}

class RaycastAllTest : public EngineTest {};

TEST_F(RaycastAllTest, EachRayMeetsWhatItWouldMeetAlone) {
  MeshCollider& hills = world().CreateObject("Hills").AddComponent<MeshCollider>();
  hills.sharedMesh = Hills();
  // Keeps the triangles themselves; as a hull the hollows between the hills would be filled.
  hills.convex = false;
  SceneObject& shed = world().CreateObject("Shed");
  shed.transform().localPosition = {10, 5, 10};
  shed.AddComponent<BoxCollider>().size = {6, 4, 6};
  SceneObject& ring = world().CreateObject("Ring");
  ring.transform().localPosition = {-10, 8, 0};
  ring.AddComponent<SphereCollider>().radius = 4;
  // Rays must pass through it, which the isTrigger check on each hit confirms.
  ring.GetComponent<SphereCollider>()->isTrigger = true;
  std::vector<SceneObject*> planes;
  for (int k = 0; k < 4; ++k) {
    SceneObject& plane = world().CreateObject("Plane");
    plane.transform().localPosition = {-20.0f + 12 * k, 15, 5.0f * k};
    plane.AddComponent<RigidBody>().useGravity = false;
    plane.AddComponent<BoxCollider>().size = {4, 1, 3};
    planes.push_back(&plane);
  }
  // The fields above were set after the colliders were added, so a step has to read them before
  // rays are cast.
  world().Frame(Clock::kPhysicsStep);

  // Short steps of a stream of rounds and a few odd ones: long, straight
  // down, from inside a body, of no length, not a number.
  std::vector<Ray> rays;
  // Origins climb from y 2 to about 17 and reaches run from 5 to 11, so the rays start at heights
  // from the hills up to the planes.
  for (int i = 0; i < 300; ++i) {
    const float a = 0.21f * static_cast<float>(i);
    rays.push_back({{30 * std::sin(a), 2 + 0.05f * static_cast<float>(i), 30 * std::cos(1.7f * a)},
                    {std::cos(a), -0.3f + 0.6f * std::sin(2.3f * a), std::sin(a)},
                    5.0f + static_cast<float>(i % 7)});
  }
  rays.push_back({{0, 50, 0}, {0, -1, 0}, 100});
  rays.push_back({{-60, 14, 0}, {1, 0, 0.1f}, 200});
  rays.push_back({planes[1]->transform().position(), {0, 0, 1}, 20});
  rays.push_back({{0, 10, 0}, {0, 0, 0}, 10});
  rays.push_back({{NAN, 10, 0}, {0, -1, 0}, 10});

  // The second round ignores the very plane that one of the rays starts in.
  for (const SceneObject* ignore : {static_cast<SceneObject*>(nullptr), planes[1]}) {
    const std::vector<std::optional<RaycastHit>> all = engine->physics.RaycastAll(rays, ignore);
    ASSERT_EQ(all.size(), rays.size());
    int hits = 0;
    for (std::size_t i = 0; i < rays.size(); ++i) {
      const auto alone =
          engine->physics.Raycast(rays[i].origin, rays[i].direction, rays[i].maxDistance, ignore);
      // Stops the test on a mismatch, since the checks below dereference both answers.
      ASSERT_EQ(all[i].has_value(), alone.has_value()) << "ray " << i;
      if (!alone) continue;
      ++hits;
      EXPECT_EQ(all[i]->collider, alone->collider) << "ray " << i;
      // Compared exactly, without a tolerance: casting together may not change even the rounding.
      EXPECT_EQ(all[i]->distance, alone->distance) << "ray " << i;
      EXPECT_EQ(all[i]->normal, alone->normal) << "ray " << i;
      EXPECT_FALSE(all[i]->collider->isTrigger) << "ray " << i;
    }
    // If nearly all rays missed, the loop would compare next to nothing and still pass.
    EXPECT_GT(hits, 20);
  }
}

}  // namespace
}  // namespace contrail::testing
