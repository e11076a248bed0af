/*
 * Checks a camera's projection to the screen, its view planes and the choice of the main camera.
 * The fixture gives each test a fresh world with one untagged camera at the origin looking along
 * +Z, and the tests move, turn or tag its holder. Expected values follow from the 60 degree
 * vertical view: at depth d the view reaches d × tan 30° up and down, and 16/9 of that to each
 * side.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/kit_expect.h"

namespace contrail::testing {
namespace {

const float kTan30 = std::tan(glm::radians(30.0f));

class CameraTest : public ::testing::Test {
 protected:
  World world;
  SceneObject& holder = world.CreateObject("Cam");
  Camera& camera = holder.AddComponent<Camera>();  // 60 degrees, 1280 × 720
};

// The last case stands halfway up the view: at depth 40 the top is at 40 × tan 30°, the point at
// 20 × tan 30°, so y is 360 + 180 = 540.
TEST_F(CameraTest, ScreenPointsStartAtTheBottomLeftAndCarryDepth) {
  const float aspect = 1280.0f / 720.0f;
  struct Case {
    glm::vec3 world, screen;
  } cases[] = {
      {{0, 0, 10}, {640, 360, 10}},
      {{-10 * kTan30 * aspect, -10 * kTan30, 10}, {0, 0, 10}},
      {{10 * kTan30 * aspect, 10 * kTan30, 10}, {1280, 720, 10}},
      {{0, 20 * kTan30, 40}, {640, 540, 40}},
  };
  for (const Case& c : cases) EXPECT_TRUE(Near(camera.WorldToScreenPoint(c.world), c.screen));

  // Moved and turned to look along +X: its right is then -Z.
  holder.transform().localPosition = {5, 0, 0};
  holder.transform().SetLocalEulerAngles({0, 90, 0});
  EXPECT_TRUE(Near(camera.WorldToScreenPoint({15, 0, 0}), {640, 360, 10}));
  const glm::vec3 right = camera.WorldToScreenPoint({15, 1, -1});
  EXPECT_GT(right.x, 640);
  EXPECT_GT(right.y, 360);
  // A point behind the camera keeps a signed depth: x = -5 is 10 m behind the camera at x = 5,
  // hence -10.
  EXPECT_NEAR(camera.WorldToScreenPoint({-5, 0, 0}).z, -10, 1e-4);
}

// At depth 50 the left edge is at x = -51.3, so a box centred there crosses it. Moved 3 further
// out, its near side is at -53.3, still outside the edge at the box's far face, which is -52.4 at
// depth 51.
TEST_F(CameraTest, BoxesInsideOrCrossingTheViewPassAndOthersDoNot) {
  struct Case {
    const char* what;
    Bounds box;
    bool visible;
  } cases[] = {
      {"ahead", {{0, 0, 50}, {1, 1, 1}}, true},
      {"across the left edge", {{-50 * kTan30 * 16 / 9, 0, 50}, {1, 1, 1}}, true},
      {"across the near plane", {{0, 0, 0.3f}, {0.5f, 0.5f, 0.5f}}, true},
      {"around the camera", {{0, 0, 0}, {100, 100, 100}}, true},
      {"behind", {{0, 0, -5}, {1, 1, 1}}, false},
      {"clear of the left edge", {{-50 * kTan30 * 16 / 9 - 3, 0, 50}, {1, 1, 1}}, false},
      {"above", {{0, 40, 50}, {1, 1, 1}}, false},
      {"beyond the far plane", {{0, 0, 5010}, {5, 5, 5}}, false},
  };
  const auto planes = camera.FrustumPlanes();
  for (const Case& c : cases) EXPECT_EQ(Camera::TestPlanesAABB(planes, c.box), c.visible) << c.what;

  // The planes are in world space: turned round, the camera sees what was behind it.
  holder.transform().SetLocalEulerAngles({0, 180, 0});
  // The planes are values taken at the time of the call, so they are fetched again after the turn.
  const auto turned = camera.FrustumPlanes();
  EXPECT_TRUE(Camera::TestPlanesAABB(turned, {{0, 0, -50}, {1, 1, 1}}));
  EXPECT_FALSE(Camera::TestPlanesAABB(turned, {{0, 0, 50}, {1, 1, 1}}));
  for (const Plane& p : turned) {
    EXPECT_NEAR(glm::length(p.normal), 1.0f, 1e-5f);
    EXPECT_GT(glm::dot(p.normal, glm::vec3(0, 0, -50)) + p.distance, 0) << "faces inward";
  }
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraInTheActiveHierarchy) {
  EXPECT_EQ(Camera::Main(world), nullptr) << "untagged cameras are not main";

  SceneObject& hidden = world.CreateObject("Hidden");
  hidden.AddComponent<Camera>();
  hidden.SetTag(std::string(Camera::kMainTag));
  hidden.SetActive(false);
  SceneObject& rig = world.CreateObject("Rig");
  Camera& off = rig.AddComponent<Camera>();
  Camera& on = rig.AddComponent<Camera>();
  off.SetEnabled(false);
  rig.SetTag(std::string(Camera::kMainTag));
  EXPECT_EQ(Camera::Main(world), &on) << "inactive objects and disabled cameras are passed over";

  // The holder was created before the other two objects, so it comes first although it is tagged
  // last.
  holder.SetTag(std::string(Camera::kMainTag));
  EXPECT_EQ(Camera::Main(world), &camera) << "the first in hierarchy order";
  holder.SetTag("Untagged");
  rig.SetActive(false);
  EXPECT_EQ(Camera::Main(world), nullptr);
}

}  // namespace
}  // namespace contrail::testing
