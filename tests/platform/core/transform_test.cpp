#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/world.h"

namespace contrail {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
      << actual.x << "," << actual.y << "," << actual.z;
}

TEST(Transform, AnglesFollowTheGamesAxes) {
  World world;
  Transform& t = world.CreateObject("Plane").transform();
  t.SetLocalEulerAngles({0, 90, 0});  // positive yaw: nose to the right
  ExpectNear(t.forward(), {1, 0, 0});
  t.SetLocalEulerAngles({-90, 0, 0});  // negative pitch about +X lifts the nose
  ExpectNear(t.forward(), {0, 1, 0});
  t.SetLocalEulerAngles({0, 0, 90});  // roll about the nose
  ExpectNear(t.forward(), {0, 0, 1});
  ExpectNear(t.right(), {0, 1, 0});

  // Roll first, then pitch, then yaw; the angles read back as set.
  t.SetLocalEulerAngles({20, 30, 40});
  ExpectNear(t.LocalEulerAngles(), {20, 30, 40});
}

TEST(Transform, WorldPointsRoundTripThroughParentsWithScale) {
  World world;
  SceneObject& parent = world.CreateObject("Carrier");
  SceneObject& child = world.CreateObject("Deck", &parent);
  parent.transform().localPosition = {10, 0, 0};
  parent.transform().SetLocalEulerAngles({0, 90, 0});
  parent.transform().localScale = glm::vec3(2);
  child.transform().localPosition = {0, 0, 1};

  ExpectNear(child.transform().position(), {12, 0, 0});
  ExpectNear(parent.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
  child.transform().SetPosition({10, 4, 0});
  ExpectNear(child.transform().localPosition, {0, 2, 0});
  ExpectNear(child.transform().forward(), {1, 0, 0});
}

}  // namespace
}  // namespace contrail
