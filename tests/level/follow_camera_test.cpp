/*
 * Checks which plane the camera rig follows and how its boost button changes that plane's engine
 * power. SetUp stores selection 2, gives the rig three planes and runs one frame, after which the
 * rig's target is the third plane. The button handlers are then called directly, and the power is
 * read straight after each call.
 */
#include "level/follow_camera.h"

#include <gtest/gtest.h>

#include "data/game_manager_t20.h"
#include "platform/core/scene_object.h"
#include "platform/kits/aircraft.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

class LevelFollowCameraTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    world().CreateObject("Selection").AddComponent<GameManagerT20>().selectedCharacter = 2;
    rig = &world().CreateObject("CameraRig").AddComponent<FollowCamera>();
    for (int i = 0; i < 3; ++i) {
      SceneObject& plane = world().CreateObject("Plane" + std::to_string(i));
      controllers.push_back(&plane.AddComponent<AircraftController>());
      rig->MultiTargets.push_back(plane);
    }
    Frames(1);
  }
  float Power() const { return controllers[2]->m_MaxEnginePower; }

  FollowCamera* rig = nullptr;
  std::vector<AircraftController*> controllers;
};

TEST_F(LevelFollowCameraTest, FollowsThePickedPlaneFromTheFirstFrame) {
  EXPECT_EQ(rig->target, rig->MultiTargets[2]);
}

TEST_F(LevelFollowCameraTest, BoostWhileHeldThenNormalPowerWhateverItWas) {
  // 80 is neither the boosted nor the normal power, so the 50 after the release shows that the
  // earlier value is not restored.
  controllers[2]->m_MaxEnginePower = 80;
  rig->OnButtonDown();
  EXPECT_EQ(Power(), 500);
  rig->OnButtonUP();
  EXPECT_EQ(Power(), 50);
  EXPECT_EQ(controllers[0]->m_MaxEnginePower, 50);
}

TEST_F(LevelFollowCameraTest, ADisabledControllerIsNotBoostedUntilItIsEnabled) {
  controllers[2]->SetEnabled(false);
  rig->OnButtonDown();
  EXPECT_EQ(Power(), 50);
  controllers[2]->SetEnabled(true);
  rig->OnButtonDown();
  EXPECT_EQ(Power(), 500);
  rig->SetTarget(nullptr);
  rig->OnButtonUP();  // nothing followed: nothing to change
  EXPECT_EQ(Power(), 500);
}

}  // namespace
}  // namespace contrail::testing
