/*
 * Flies a level of three convoys by destroying their vehicles and letting game time run. Each test
 * starts with the scene booted and the first convoy out; from there the mission's own waits bring
 * on the next objective, the next convoy and finally the completion music. The checks sit just
 * before and just after those waits, so a changed delay in the mission shows up here.
 */
#include "missions/level3.h"

#include <gtest/gtest.h>

#include <string>

#include "mission_fixture.h"
#include "platform/ui/widgets.h"

namespace contrail::testing {
namespace {

class Level3Test : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    // Has to be set before Boot, since the fixture calls it while building the scene.
    buildLevel = [this](World& w, SceneObject& level) {
      Level3& mission = level.AddComponent<Level3>();
      convoys = mission;
      SceneObject& start = w.CreateObject("playerPos", &level);
      start.transform().localPosition = {0, 300, 0};
      // Turned by 90 degrees so that a plane copying the start's rotation, and not just its
      // position, would fail the first test.
      start.transform().SetLocalEulerAngles({0, 90, 0});
      mission.playerPos = start;
      mission.Convoy1 = Group(w, level, "Convoy1", {"Truck", "Truck", "WP"});
      mission.Convoy2 = Group(w, level, "Convoy2", {"Truck", "WP"});
      mission.Convoy3 = Group(w, level, "Convoy3", {"Truck", "WP"});
      SceneObject& panel = w.CreateObject("ObjectivePanel", &level);
      mission.ObjectivePanel = panel;
      mission.ObjText = w.CreateObject("ObjText", &panel).AddComponent<TextLabel>();
      panel.SetActive(false);
      mission.ObjString = {"First convoy", "Second convoy", "Third convoy"};
    };
    Boot();
  }
  // Leaves the WP child in place, so a convoy must count as done while that child is still there.
  void DestroyVehicles(const Ref<SceneObject>& convoy) {
    for (SceneObject* child : convoy->children())
      if (child->name() != "WP") world().Destroy(*child);
  }

  Ref<Level3> convoys;
};

TEST_F(Level3Test, StartsTheFirstConvoyWithoutFreezingTime) {
  EXPECT_EQ(plane->transform().position(), glm::vec3(0, 300, 0));
  EXPECT_EQ(plane->transform().rotation(), glm::quat(1, 0, 0, 0));  // the rotation is kept
  EXPECT_TRUE(convoys->Convoy1->activeSelf());
  EXPECT_FALSE(convoys->Convoy2->activeSelf());
  EXPECT_TRUE(convoys->ObjectivePanel->activeSelf());
  Seconds(0.5);
  EXPECT_EQ(convoys->ObjText->text, "First convoy");
  EXPECT_EQ(world().clock.timeScale, 1);
  convoys->okeyObj();
  EXPECT_FALSE(convoys->ObjectivePanel->activeSelf());
}

TEST_F(Level3Test, AConvoyIsDoneOnlyWhenEveryVehicleIsGoneAndSaysSoOnce) {
  // One of the two trucks goes; the one left must keep the task open.
  world().Destroy(convoys->Convoy1->child(0));
  Seconds(1);
  EXPECT_FALSE(convoys->TaskBool[1]);
  DestroyVehicles(convoys->Convoy1);
  Frames(2);
  EXPECT_TRUE(convoys->TaskBool[1]);
  Seconds(1);
  EXPECT_EQ(logged.Count("log: Task1 Completed"), 1);
}

TEST_F(Level3Test, ConvoysAreTakenInOrderEvenWhenALaterOneFallsFirst) {
  convoys->Convoy2->SetActive(true);  // flown into early, by content or chance
  DestroyVehicles(convoys->Convoy2);
  Seconds(10);
  EXPECT_TRUE(convoys->TaskBool[2]);
  EXPECT_FALSE(convoys->Convoy3->activeSelf());  // still waiting for the first

  DestroyVehicles(convoys->Convoy1);
  Seconds(2.9);  // 2 s, the second objective, 1 s: then the second passes at once
  EXPECT_FALSE(convoys->Convoy3->activeSelf());
  // 2.9 s plus 3.2 s is 6.1 s, just past the two 3 s rounds that separate the first convoy's end
  // from the third's start.
  Seconds(3.2);  // the second's 2 s, the third objective, 1 s
  EXPECT_TRUE(convoys->Convoy3->activeSelf());
  EXPECT_EQ(convoys->ObjText->text, "Third convoy");
}

TEST_F(Level3Test, TheLevelCompletesOneSecondAfterTheThirdConvoy) {
  DestroyVehicles(convoys->Convoy1);
  // Just over the 3 s between a convoy's end and the next one's start.
  Seconds(3.1);
  DestroyVehicles(convoys->Convoy2);
  Seconds(3.1);
  ASSERT_TRUE(convoys->Convoy3->activeSelf());
  DestroyVehicles(convoys->Convoy3);
  // 57 frames at 60 a second, just short of the second; the 6 that follow cross it.
  Seconds(0.95);
  EXPECT_EQ(Completions(), 0);
  Seconds(0.1);
  EXPECT_EQ(Completions(), 1);
}

}  // namespace
}  // namespace contrail::testing
