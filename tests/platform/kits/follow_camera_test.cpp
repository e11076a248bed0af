#include "platform/kits/follow_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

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
  // From the rig to its place, (0, 4, -12) behind and above, turned with the jet.
  float Gap() const {
    return glm::length(rig->transform().position() -
                       (jet->transform().position() + glm::vec3(-12, 4, 0)));
  }

  const glm::vec3 kBehindJet{-12, 4, 100};  // its place at the start
  SceneObject* jet = nullptr;
  FollowCameraRig* rig = nullptr;
};

// Taken up, the target has the rig at its place at once, even with the game
// waiting; after that the rig glides after it, and holds still while paused.
TEST_F(FollowCameraTest, StandsBehindANewTargetAtOnceThenGlidesAfterIt) {
  world().clock.timeScale = 0;  // a level's start, waiting on its first objective
  Frames(1);
  EXPECT_LT(Gap(), 1e-4f);
  const glm::vec3 toJet = glm::normalize(jet->transform().position() - kBehindJet);
  EXPECT_TRUE(Near(rig->transform().forward(), toJet));

  world().clock.timeScale = 1;
  jet->transform().localPosition = {0, 0, 200};  // 100 on: the place moves with it
  const float start = Gap();
  ASSERT_GT(start, 99.0f);
  Frames(1);
  EXPECT_NEAR(Gap() / start, std::exp(-5.0f / 60), 1e-4);
  Frames(299);
  EXPECT_LT(Gap(), 1e-3f * start);

  // Paused, the rig holds still even though the target moves.
  world().clock.timeScale = 0;
  jet->transform().localPosition = {0, 0, 300};
  const glm::vec3 held = rig->transform().position();
  Frames(10);
  EXPECT_TRUE(Near(rig->transform().position(), held));
}

// The picture leans with a share of the bank, late, and never far: a rolled
// or inverted target leaves the horizon level enough to read.
TEST_F(FollowCameraTest, ThePictureLeansWithPartOfTheBankAndNeverTurnsOver) {
  struct Case {
    float bank;         // the jet's, degrees, right wing down positive
    float settledLean;  // the picture's, after a few seconds
  };
  for (const Case c : {Case{0, 0}, Case{60, 21}, Case{-60, -21}, Case{120, 30}, Case{170, 30},
                       Case{-150, -30}}) {
    SCOPED_TRACE(c.bank);
    // Rolling about +Z lifts the right wing, so the bank is the angle's negation.
    jet->transform().SetLocalEulerAngles({0, 90, -c.bank});
    rig->SetTarget(jet);
    const auto lean = [&] {
      const glm::vec3 forward = rig->transform().forward();
      const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
      const glm::vec3 up = rig->transform().rotation() * glm::vec3(0, 1, 0);
      return glm::degrees(
          std::atan2(glm::dot(up, right), glm::dot(up, glm::cross(forward, right))));
    };
    Frames(1);
    EXPECT_LE(std::abs(lean()), 30.01f) << "taken up, it stands at most 30 degrees over";
    Frames(300);
    EXPECT_NEAR(lean(), c.settledLean, 0.5f);
    EXPECT_LT(Gap(), 1e-2f) << "behind and above whatever the bank";
  }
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
