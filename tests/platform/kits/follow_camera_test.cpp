#include "platform/kits/follow_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/scene_object.h"
#include "platform/kits/kit_expect.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

class FollowCameraTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    jet = &world().CreateObject("Jet");
    jet->transform().localPosition = {0, 0, 100};
    jet->transform().SetLocalEulerAngles({0, 90, 0});  // nose along +X
    rig = &world().CreateObject("Rig").AddComponent<FollowCameraRig>();
    rig->SetTarget(jet);
  }
  float Gap() const { return glm::length(rig->transform().position() - kBehindJet); }

  // (0, 4, -12) behind and above, turned with the jet.
  const glm::vec3 kBehindJet{-12, 4, 100};
  SceneObject* jet = nullptr;
  FollowCameraRig* rig = nullptr;
};

TEST_F(FollowCameraTest, GlidesBehindTheTargetAndLooksAtIt) {
  const float start = Gap();
  Frames(1);
  EXPECT_NEAR(Gap() / start, std::exp(-5.0f / 60), 1e-4);
  Frames(299);
  EXPECT_LT(Gap(), 1e-3f * start);
  const glm::vec3 toJet = glm::normalize(jet->transform().position() - kBehindJet);
  EXPECT_TRUE(Near(rig->transform().forward(), toJet));

  // Paused, the rig holds still even though the target moves.
  world().clock.timeScale = 0;
  jet->transform().localPosition = {0, 0, 200};
  Frames(10);
  EXPECT_LT(Gap(), 1e-3f * start);
}

TEST_F(FollowCameraTest, CyclingCamerasWrapsAndPassesOverAbsentOnes) {
  SceneObject& rigObject = rig->object();
  SceneObject& front = world().CreateObject("Front", &rigObject);
  SceneObject& gone = world().CreateObject("Gone", &rigObject);
  SceneObject& cockpit = world().CreateObject("Cockpit", &rigObject);
  rig->cameras = {front, gone, cockpit};
  world().Destroy(gone);
  Frames(1);

  rig->CycleCamera();
  EXPECT_EQ(rig->currentCamera, 2);
  EXPECT_FALSE(front.activeSelf());
  EXPECT_TRUE(cockpit.activeSelf());
  rig->CycleCamera();
  EXPECT_EQ(rig->currentCamera, 0);
  EXPECT_TRUE(front.activeSelf());
  EXPECT_FALSE(cockpit.activeSelf());
}

}  // namespace
}  // namespace contrail::testing
