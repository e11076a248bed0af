// The step reads only the colliders whose inputs changed, and rebuilds a
// shape only when its size really changed; changes are still all seen.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

class SyncChangesTest : public EngineTest {
 protected:
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) world().Frame(0.02);
  }
  const PhysicsStats& stats() { return engine->physics.stats(); }
  float Down(float x, float z = 0) {
    auto hit = engine->physics.Raycast({x, 100, z}, {0, -1, 0}, 200);
    return hit ? hit->point.y : -1000;
  }
};

TEST_F(SyncChangesTest, ATurningBodysTriggerIsNotRebuiltAndStillCollidersAreNotRead) {
  for (int i = 0; i < 20; ++i) {
    SceneObject& block = world().CreateObject("Block");
    block.transform().localPosition = {i * 10.0f, 0, 0};
    block.AddComponent<BoxCollider>();
  }
  // Spinning planes with an aiming cone each (a hull trigger on a child) and
  // a wing: one plane a root, one under an unscaled parent, as the levels'
  // planes are.
  auto cone = std::make_shared<Mesh>();
  cone->vertices = {{0, 0, 0}, {-50, -50, 200}, {50, -50, 200}, {0, 50, 200}};
  SceneObject& vehicle = world().CreateObject("Vehicle");
  vehicle.transform().localPosition = {0, 10, 0};
  std::vector<RigidBody*> bodies;
  for (SceneObject* parent : {static_cast<SceneObject*>(nullptr), &vehicle}) {
    SceneObject& plane = world().CreateObject("Plane", parent);
    plane.transform().localPosition = {0, 50, 0};
    RigidBody& body = plane.AddComponent<RigidBody>();
    body.useGravity = false;
    plane.AddComponent<BoxCollider>().size = {10, 2, 9};
    SceneObject& wing = world().CreateObject("Wing", &plane);
    wing.transform().localPosition = {6, 0, 0};
    wing.AddComponent<SphereCollider>();
    MeshCollider& aim = world().CreateObject("Cone", &plane).AddComponent<MeshCollider>();
    aim.sharedMesh = cone;
    aim.isTrigger = true;
    bodies.push_back(&body);
  }
  Step();
  for (RigidBody* body : bodies) body->SetAngularVelocity({0.7f, 1.3f, 0.4f});
  const PhysicsStats before = stats();
  Step(500);
  EXPECT_EQ(stats().shapesBuilt, before.shapesBuilt) << "rounding is no change of size";
  // Only the cones, placed in the world from their turning objects, are
  // read: in each step after the first, where the bodies had not moved yet.
  EXPECT_EQ(stats().collidersRead - before.collidersRead, 2 * 499u);
}

// Above a body only its world scale reaches its solids: the parents' scales,
// and the turns once a parent is scaled unevenly.
TEST_F(SyncChangesTest, AParentsScaleStillReachesABodysSolids) {
  SceneObject& vehicle = world().CreateObject("Vehicle");
  SceneObject& plane = world().CreateObject("Plane", &vehicle);
  plane.transform().localPosition = {50, 20, 0};
  plane.AddComponent<RigidBody>().useGravity = false;
  plane.AddComponent<BoxCollider>();
  Step();
  EXPECT_NEAR(Down(50), 20.5f, 0.01f);

  vehicle.transform().localScale = {2, 2, 2};
  Step();
  EXPECT_NEAR(Down(100), 41, 0.01f) << "twice as far up, twice as tall";
  vehicle.transform().localScale = {1, 2, 1};
  Step();
  EXPECT_NEAR(Down(50), 41, 0.01f) << "tall, not wide";
  // Turned a quarter about z, the plane's x axis stands in the tall axis.
  plane.transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
  Step();
  EXPECT_NEAR(Down(50), 41, 0.01f) << "still two tall: the turn is read";
}

TEST_F(SyncChangesTest, ChangesAfterStillStepsAreAllPickedUp) {
  SceneObject& base = world().CreateObject("Base");
  SceneObject& block = world().CreateObject("Block", &base);
  BoxCollider& box = block.AddComponent<BoxCollider>();
  SceneObject& plane = world().CreateObject("Plane");
  plane.transform().localPosition = {50, 20, 0};
  plane.AddComponent<RigidBody>().useGravity = false;
  SceneObject& wing = world().CreateObject("Wing", &plane);
  SphereCollider& tip = wing.AddComponent<SphereCollider>();
  Step(10);
  EXPECT_NEAR(Down(0), 0.5f, 1e-3f);
  EXPECT_NEAR(Down(50), 20.5f, 1e-3f);

  const PhysicsStats before = stats();
  struct Change {
    const char* what;
    void (*apply)(SceneObject& base, BoxCollider& box, SceneObject& wing, SphereCollider& tip);
    float x, top;  // where to look, and the top found there afterwards
  };
  const Change changes[] = {
      {"the box's size",
       [](SceneObject&, BoxCollider& b, SceneObject&, SphereCollider&) {
         b.size = {1, 3, 1};
       },
       0, 1.5f},
      {"its parent's place",
       [](SceneObject& p, BoxCollider&, SceneObject&, SphereCollider&) {
         p.transform().localPosition = {0, 2, 0};
       },
       0, 3.5f},
      {"its parent's scale",
       [](SceneObject& p, BoxCollider&, SceneObject&, SphereCollider&) {
         p.transform().localScale = {1, 2, 1};
       },
       0, 5},
      {"its centre",
       [](SceneObject&, BoxCollider& b, SceneObject&, SphereCollider&) {
         b.center = {0, 1, 0};
       },
       0, 7},
      {"the wing's place on the body",
       [](SceneObject&, BoxCollider&, SceneObject& w, SphereCollider&) {
         w.transform().localPosition = {0, 1, 0};
       },
       50, 21.5f},
      {"the wing tip's radius",
       [](SceneObject&, BoxCollider&, SceneObject&, SphereCollider& t) { t.radius = 2; }, 50, 23},
  };
  for (const Change& c : changes) {
    c.apply(base, box, wing, tip);
    Step();
    EXPECT_NEAR(Down(c.x), c.top, 1e-3f) << c.what;
  }
  EXPECT_EQ(stats().shapesBuilt - before.shapesBuilt, 3u) << "size, scale and radius";
}

TEST_F(SyncChangesTest, AColliderMovedUnderABodyJoinsItAndLeavesItWhenMovedOut) {
  SceneObject& crate = world().CreateObject("Crate");
  crate.transform().localPosition = {0, 0, 0};
  BoxCollider& box = crate.AddComponent<BoxCollider>();
  SceneObject& truck = world().CreateObject("Truck");
  truck.transform().localPosition = {20, 0, 0};
  RigidBody& body = truck.AddComponent<RigidBody>();
  body.isKinematic = true;
  SceneObject& bed = world().CreateObject("Bed", &truck);
  Step(3);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);

  crate.SetParent(&bed);  // keeps its local place: 20 m along now
  Step();
  EXPECT_EQ(box.attachedRigidbody(), &body);
  EXPECT_NEAR(Down(20), 0.5f, 0.01f);  // a body's compound is hit less exactly than a box
  truck.transform().localPosition = {40, 0, 0};
  Step();
  EXPECT_NEAR(Down(40), 0.5f, 0.01f) << "it rides with the truck";

  crate.SetParent(nullptr);
  Step();
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  EXPECT_NEAR(Down(0), 0.5f, 1e-3f);
  EXPECT_LT(Down(40), 0) << "nothing left on the truck";
}

}  // namespace
}  // namespace contrail::testing
