// The small scene components: each acts on its own object's engine events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "level/collider_test.h"
#include "level/destroy_it.h"
#include "level/enemy_find.h"
#include "level/generic_coroutine.h"
#include "level/in_check.h"
#include "level/mini_map_current_car_target.h"
#include "level/on_event.h"
#include "level/player_move.h"
#include "level/swing_object.h"
#include "platform/core/scene_object.h"
#include "platform/kits/minimap.h"
#include "platform/physics/physics.h"
#include "platform/ui/widgets.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

using ::testing::ElementsAre;

using SmallComponentsTest = EngineTest;

TEST_F(SmallComponentsTest, GenericCoroutineHidesEightSecondsAfterTheLastEnabling) {
  SceneObject& banner = world().CreateObject("Banner");
  banner.AddComponent<GenericCoroutine>();
  Frames(3 * 60);
  // Three seconds of the first wait have passed. Had it survived the switch-off, it would end five
  // seconds later, well inside the second wait, and hide the banner too early.
  banner.SetActive(false);  // ends the first wait
  Frames(60);
  banner.SetActive(true);
  // 478 frames are just short of eight seconds; the 3 more below make 481, just past them.
  Frames(8 * 60 - 2);
  EXPECT_TRUE(banner.activeSelf());
  Frames(3);
  EXPECT_FALSE(banner.activeSelf());
}

TEST_F(SmallComponentsTest, DestroyItRemovesItsObjectOneSecondAfterItsFirstFrame) {
  Ref<SceneObject> spark = world().CreateObject("Spark");
  spark->AddComponent<DestroyIt>();
  // The second is counted from the object's first frame, not from its creation, so after 60 frames
  // it is not quite over. Two more frames take it past the end, and the Ref then tests false.
  Frames(60);
  EXPECT_TRUE(spark);
  Frames(2);
  EXPECT_FALSE(spark);
}

TEST_F(SmallComponentsTest, SwingObjectDropsThePhasePastAFullTurn) {
  SceneObject& buoy = world().CreateObject("Buoy");
  // The starting x of 7 is overwritten by the swing, while y and z must be kept.
  buoy.transform().localPosition = {7, 3, 9};
  SwingObject& swing = buoy.AddComponent<SwingObject>();
  world().Frame(0.9);  // 9 degrees
  // The phase grows by 10 degrees a second and x is its sine times 15: 0.9 s gives 9 degrees and
  // an x of about 2.35.
  EXPECT_NEAR(buoy.transform().position().x, std::sin(9 * 3.14159265f / 180) * 15, 1e-4);
  EXPECT_FLOAT_EQ(buoy.transform().position().y, 3);
  EXPECT_FLOAT_EQ(buoy.transform().position().z, 9);
  swing.SetPhase(359);
  // 0.2 s adds 2 degrees to 359. The phase restarts at 0 and the extra degree is lost instead of
  // carried over.
  world().Frame(0.2);  // 361 is past the turn: 0, not 1
  EXPECT_EQ(swing.phase(), 0);
  EXPECT_NEAR(buoy.transform().position().x, 0, 1e-6);
  world().clock.timeScale = 0;
  Frames(10);
  EXPECT_EQ(swing.phase(), 0);
}

TEST_F(SmallComponentsTest, PlayerMoveLetsWBeatSAndADBeatCombine) {
  struct Case {
    std::vector<const char*> keys;
    glm::vec3 moved;  // in the object's axes, for one second
  };
  // With opposite keys held, W wins over S and A over D. The two axes add up without being scaled
  // down, so S with D moves 18 along both.
  const std::vector<Case> cases = {
      {{}, {0, 0, 0}},           {{"W", "S"}, {0, 0, 18}}, {{"S"}, {0, 0, -18}},
      {{"A", "D"}, {-18, 0, 0}}, {{"D"}, {18, 0, 0}},      {{"S", "D"}, {18, 0, -18}},
  };
  for (const Case& c : cases) {
    Restart();
    SceneObject& dummy = world().CreateObject("Dummy");
    dummy.transform().SetLocalEulerAngles({0, 90, 0});  // forward is +x, right is -z
    dummy.AddComponent<PlayerMove>();
    for (const char* key : c.keys) engine->input.SetKey(key, true);
    world().Frame(1);
    const glm::vec3 moved = dummy.transform().position();
    // With the object turned by 90 degrees, its forward movement shows up on world x and its
    // movement to the right on negative world z. S with D, {18, 0, -18} in its own axes, ends at x
    // -18 and z -18.
    EXPECT_NEAR(moved.x, c.moved.z, 1e-3);
    EXPECT_NEAR(moved.z, -c.moved.x, 1e-3);
  }
}

TEST_F(SmallComponentsTest, InCheckEndsOnOutWhenInAndOutComeInOneFrame) {
  TextLabel& label = world().CreateObject("Text").AddComponent<TextLabel>();
  SceneObject& gate = world().CreateObject("Gate");
  InCheck& check = gate.AddComponent<InCheck>();
  Collider& visitor = world().CreateObject("Visitor").AddComponent<BoxCollider>();
  check.OnTriggerEnter(visitor);
  EXPECT_EQ(label.text, "IN");
  EXPECT_EQ(label.color.r, 1);
  EXPECT_EQ(label.color.b, 0);
  // No frame runs between this entry and the exit after it, so the label must simply show the
  // later call.
  check.OnTriggerEnter(visitor);
  check.OnTriggerExit(visitor);
  EXPECT_EQ(label.text, "OUT");
  EXPECT_EQ(label.color.r, 0);
  EXPECT_EQ(label.color.b, 1);
}

TEST_F(SmallComponentsTest, ColliderTestLogsOneLinePerEvent) {
  ColliderTest& probe = world().CreateObject("Probe").AddComponent<ColliderTest>();
  Collider& ring = world().CreateObject("Ring").AddComponent<BoxCollider>();
  Collision contact;
  contact.collider = &ring;
  // The handlers are called by hand, so no physics step is needed. The lines must name the object
  // that was met, "Ring", not the probe that logs them.
  probe.OnCollisionEnter(contact);
  probe.OnCollisionStay(contact);
  probe.OnCollisionExit(contact);
  probe.OnTriggerEnter(ring);
  probe.OnTriggerStay(ring);
  probe.OnTriggerExit(ring);
  EXPECT_THAT(logged.Texts("log"),
              ElementsAre("CollisionEnter \"Ring \"Object", "CollisionStay \"Ring \"Object",
                          "CollisionExit \"Ring \"Object", "TriggerEnter \"Ring \"Object",
                          "TriggerStay \"Ring \"Object", "TriggerExit \"Ring \"Object"));
}

TEST_F(SmallComponentsTest, EnemyFindShowsItsAlertWhileSomethingIsNear) {
  SceneObject& plane = world().CreateObject("Plane");
  SceneObject& canvas = world().CreateObject("ExCanvas", &plane);
  TextLabel& alert = world().CreateObject("ExclamationText", &canvas).AddComponent<TextLabel>();
  // The label is looked up as the component is added, so the canvas and its text have to be there
  // already.
  EnemyFind& find = plane.AddComponent<EnemyFind>();
  Collider& rock = world().CreateObject("Rock").AddComponent<BoxCollider>();
  find.OnTriggerExit(rock);
  EXPECT_FALSE(alert.enabled());
  find.OnTriggerEnter(rock);
  EXPECT_TRUE(alert.enabled());
  EXPECT_TRUE(logged.errors().empty());

  // This object has no such children. The error must be logged during AddComponent, as no frame
  // runs before the check, and it names the path that was searched.
  world().CreateObject("Bare").AddComponent<EnemyFind>();
  EXPECT_TRUE(logged.HasErrorContaining("ExCanvas/ExclamationText"));
}

TEST_F(SmallComponentsTest, OnEventRelaysFirstFrameEnableAndDisable) {
  std::vector<std::string> calls;
  SceneObject& holder = world().CreateObject("Holder");
  // The holder is switched off while the listeners are attached; on an active object the first
  // enable would already have passed before anyone listened.
  holder.SetActive(false);
  OnEvent& relay = holder.AddComponent<OnEvent>();
  relay.start.AddListener([&] { calls.push_back("start"); });
  relay.onEnable.AddListener([&] { calls.push_back("enable"); });
  relay.onDisable.AddListener([&] { calls.push_back("disable"); });
  holder.SetActive(true);
  // Enabling is relayed at once, but start waits for the first frame, which is why it comes second
  // in the list.
  Frames(1);
  holder.SetActive(false);
  EXPECT_THAT(calls, ElementsAre("enable", "start", "disable"));
}

TEST_F(SmallComponentsTest, MiniMapFollowsTheObjectItIsOn) {
  SceneObject& map = world().CreateObject("MiniMap");
  Minimap& minimap = map.AddComponent<Minimap>();
  Compass& compass = map.AddComponent<Compass>();
  SceneObject& plane = world().CreateObject("Plane");
  MiniMapCurrentCarTarget& binder = plane.AddComponent<MiniMapCurrentCarTarget>();
  // Both references are set before the first frame, in which the binder hands its own object to
  // the map and the compass as their target.
  binder.miniMap = minimap;
  binder.compass = compass;
  Frames(1);
  EXPECT_EQ(minimap.target.TryGet(), &plane);
  EXPECT_EQ(compass.target.TryGet(), &plane);
}

}  // namespace
}  // namespace contrail::testing
