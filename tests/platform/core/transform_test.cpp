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

// World poses are kept between questions: each must follow every change of
// its own local values, of any ancestor's, and of the parent itself.
TEST(Transform, AKeptWorldPoseFollowsEveryChangeAboveIt) {
  World world;
  SceneObject& carrier = world.CreateObject("Carrier");
  SceneObject& deck = world.CreateObject("Deck", &carrier);
  SceneObject& plane = world.CreateObject("Plane", &deck);
  SceneObject& other = world.CreateObject("Other");
  other.transform().localPosition = {0, 100, 0};
  deck.transform().localPosition = {0, 5, 0};
  plane.transform().localPosition = {1, 0, 0};
  const Transform& t = plane.transform();
  ExpectNear(t.position(), {1, 5, 0});
  ExpectNear(t.TransformPoint({0, 0, 1}), {1, 5, 1});

  carrier.transform().localPosition = {10, 0, 0};  // the grandparent moves
  ExpectNear(t.position(), {11, 5, 0});
  ExpectNear(t.TransformPoint({0, 0, 1}), {11, 5, 1});
  ExpectNear(t.InverseTransformPoint({11, 5, 1}), {0, 0, 1});
  carrier.transform().SetLocalEulerAngles({0, 90, 0});  // and turns
  ExpectNear(t.forward(), {1, 0, 0});
  ExpectNear(t.position(), {10, 5, -1});
  ExpectNear(t.InverseTransformPoint({11, 5, -1}), {0, 0, 1});
  deck.transform().localScale = glm::vec3(2);  // the parent grows
  ExpectNear(t.position(), {10, 5, -2});
  plane.transform().localPosition.x = 0;  // its own field, written in place
  ExpectNear(t.position(), {10, 5, 0});

  plane.SetParent(&other);  // another parent
  ExpectNear(t.position(), {0, 100, 0});
  ExpectNear(t.forward(), {0, 0, 1});
  other.transform().localPosition.y = 50;
  ExpectNear(t.TransformPoint({0, 0, 1}), {0, 50, 1});
  plane.SetParent(nullptr);  // none
  ExpectNear(t.TransformPoint({0, 0, 1}), {0, 0, 1});
}

}  // namespace
}  // namespace contrail
