// Fast bodies: nothing passes through thin ground, and a thin trigger passed
// within one step still reports its enter and, a step later, its leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/engine.h"
#include "platform/math/look_rotation.h"
#include "platform/physics/physics.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

// Notes the step of each event it receives.
class StepLog : public Component {
 public:
  std::vector<std::string> events;
  int step = 0;
  void OnPhysics() override { ++step; }
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerExit(Collider& other) override { Note("leave", other); }
  void OnCollisionEnter(const Collision& c) override { Note("hit", *c.collider); }

 private:
  void Note(const char* what, const Collider& other) {
    events.push_back(std::string(what) + " " + other.object().name() + " at " +
                     std::to_string(step));
  }
};

class ContinuousCollisionTest : public EngineTest {
 protected:
  void Step() { world().Frame(0.02); }
  // A plane-sized body flying nose first along `velocity`, without gravity.
  SceneObject& Plane(const glm::vec3& at, const glm::vec3& velocity) {
    SceneObject& plane = world().CreateObject("Plane");
    plane.transform().localPosition = at;
    if (auto nose = LookRotation(velocity, {0, 1, 0})) plane.transform().SetRotation(*nose);
    RigidBody& body = plane.AddComponent<RigidBody>();
    body.useGravity = false;
    plane.AddComponent<BoxCollider>().size = {10, 2, 9};
    Step();  // in the world before it is given its speed
    body.SetVelocity(velocity);
    return plane;
  }
};

TEST_F(ContinuousCollisionTest, APlaneAt600MetresASecondNeverPassesAOneMetreSlab) {
  SceneObject& ground = world().CreateObject("Ground");
  ground.transform().localPosition = {0, -0.5f, 0};
  ground.AddComponent<BoxCollider>().size = {20000, 1, 20000};
  struct Case {
    float diveDegrees;
    float startHeight;  // different heights put the slab at different places within a step
  };
  std::vector<Case> cases;
  for (float dive : {90.0f, 60.0f, 30.0f, 10.0f})
    for (float height = 40; height < 52; height += 1.5f) cases.push_back({dive, height});
  float x = 0;
  for (const Case& c : cases) {
    const float a = glm::radians(c.diveDegrees);
    SceneObject& plane =
        Plane({x, c.startHeight, 0}, 600.0f * glm::vec3(std::cos(a), -std::sin(a), 0));
    x += 200;
    StepLog& log = plane.AddComponent<StepLog>();
    float lowest = c.startHeight;
    for (int i = 0; i < 40; ++i) {
      Step();
      lowest = std::min(lowest, plane.transform().position().y);
    }
    const std::string what =
        std::to_string(c.diveDegrees) + " degrees from " + std::to_string(c.startHeight) + " m";
    EXPECT_GT(lowest, -0.5f) << what;
    EXPECT_GT(plane.transform().position().y, 0) << what;
    EXPECT_FALSE(log.events.empty()) << what << ": the hit is reported";
    if (!log.events.empty()) {
      EXPECT_EQ(log.events[0].rfind("hit Ground", 0), 0u) << what;
    }
    world().Destroy(plane);
  }
}

// A terrain's bounds span the map, but only its triangles are in the way:
// a fast plane well above them needs no sweep, one coming down onto them does.
TEST_F(ContinuousCollisionTest, APlaneIsSweptAgainstATerrainOnlyNearItsTriangles) {
  // A slope rising from 0 at z = -5 km to 200 m at z = 5 km, in cells 200 m
  // on a side, as a level's terrain is made.
  auto hill = std::make_shared<Mesh>();
  constexpr int kCells = 50;
  for (int j = 0; j <= kCells; ++j)
    for (int i = 0; i <= kCells; ++i)
      hill->vertices.emplace_back(-5000.0f + 200.0f * i, 4.0f * j, -5000.0f + 200.0f * j);
  const auto at = [](int i, int j) { return static_cast<std::uint32_t>(j * (kCells + 1) + i); };
  for (int j = 0; j < kCells; ++j)
    for (int i = 0; i < kCells; ++i)
      hill->indices.insert(hill->indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j),
                                                 at(i + 1, j + 1), at(i + 1, j)});
  MeshCollider& terrain = world().CreateObject("Terrain").AddComponent<MeshCollider>();
  terrain.sharedMesh = hill;
  terrain.convex = false;
  // Within the terrain's bounds, a hundred metres above the slope under it.
  SceneObject& plane = Plane({0, 150, -4000}, {0, 0, 300});
  const auto sweeps = [&] { return engine->physics.stats().solidSweeps; };
  const std::uint64_t before = sweeps();
  for (int i = 0; i < 50; ++i) Step();
  EXPECT_EQ(sweeps(), before) << "300 m of flight a hundred metres above the slope";
  plane.GetComponent<RigidBody>()->SetVelocity({0, -300, 0});
  for (int i = 0; i < 100; ++i) Step();
  EXPECT_GT(sweeps(), before);
  EXPECT_GT(plane.transform().position().y, 0) << "stopped on the hill's face";
}

TEST_F(ContinuousCollisionTest, AOneMetreRingAt500MetresASecondIsEnteredOnEveryPass) {
  SceneObject& ring = world().CreateObject("Ring");
  BoxCollider& volume = ring.AddComponent<BoxCollider>();
  volume.size = {30, 30, 1};
  volume.isTrigger = true;
  StepLog& seen = ring.AddComponent<StepLog>();
  // Start points a step's travel apart, in 0.7 m increments, so the ring
  // falls everywhere between two steps.
  for (float offset = 0; offset < 10; offset += 0.7f) {
    SceneObject& plane = Plane({0, 0, -105 - offset}, {0, 0, 500});
    SceneObject& nose = world().CreateObject("NoseCapsule", &plane);
    nose.transform().localPosition = {0, 0, 4};
    CapsuleCollider& capsule = nose.AddComponent<CapsuleCollider>();
    capsule.radius = 0.5f;
    capsule.direction = 2;
    StepLog& noseLog = nose.AddComponent<StepLog>();
    seen.events.clear();
    for (int i = 0; i < 30; ++i) Step();
    ASSERT_EQ(seen.events.size(), 4u) << "offset " << offset;
    // The ring meets the plane's box and its nose; each enters once and leaves
    // the next step, or the one after when a step began with it inside.
    for (const char* who : {"Plane", "NoseCapsule"}) {
      const auto enter = std::find_if(seen.events.begin(), seen.events.end(), [&](auto& e) {
        return e.rfind(std::string("enter ") + who, 0) == 0;
      });
      const auto leave = std::find_if(seen.events.begin(), seen.events.end(), [&](auto& e) {
        return e.rfind(std::string("leave ") + who, 0) == 0;
      });
      ASSERT_NE(enter, seen.events.end()) << who << " at offset " << offset;
      ASSERT_NE(leave, seen.events.end()) << who << " at offset " << offset;
      const int inside =
          std::stoi(leave->substr(leave->rfind(' '))) - std::stoi(enter->substr(enter->rfind(' ')));
      EXPECT_TRUE(inside == 1 || inside == 2) << who << " at offset " << offset;
    }
    EXPECT_NE(std::find_if(noseLog.events.begin(), noseLog.events.end(),
                           [](auto& e) { return e.rfind("enter Ring", 0) == 0; }),
              noseLog.events.end())
        << "the nose hears of the ring too";
    world().Destroy(plane);
    Step();
  }
}

TEST_F(ContinuousCollisionTest, APlaneRollingFastAlongTheGroundIsNotHeldBack) {
  SceneObject& ground = world().CreateObject("Runway");
  ground.transform().localPosition = {0, -0.5f, 0};
  ground.AddComponent<BoxCollider>().size = {4000, 1, 4000};
  // Touching down: 80 m/s along the runway, sinking at 2 m/s.
  SceneObject& plane = Plane({0, 1.2f, 0}, {80, -2, 0});
  plane.transform().SetRotation(glm::quat(1, 0, 0, 0));
  plane.GetComponent<RigidBody>()->useGravity = true;
  for (int i = 0; i < 50; ++i) Step();
  EXPECT_GT(plane.transform().position().x, 60) << "sliding along the surface is no way through";
  EXPECT_GT(plane.transform().position().y, 0.5f);
  EXPECT_LT(plane.transform().position().y, 1.5f);
}

}  // namespace
}  // namespace contrail::testing
