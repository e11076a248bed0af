/*
 * Checks two kinds of parking trigger: a bus stop that holds a slow vehicle while passengers
 * board, and a spot that fills a spinner while vehicles stay in it. Bodies float without gravity,
 * so a test places them inside or outside a trigger box and lets frames run until the trigger
 * reacts. Both scenes read their station number from a field while being built, so a test for the
 * last station sets the field, restarts and boots again. Most checks stand just before and just
 * after a delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missions/bus_parking.h"
#include "missions/parking_spot_collider.h"
#include "platform/kits/navigation_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/animator.h"
#include "platform/ui/widgets.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

// A body with a small box that floats where it is put, at the speed it is given.
SceneObject& Floater(World& w, const std::string& name, const std::string& tag, glm::vec3 at) {
  SceneObject& o = w.CreateObject(name);
  o.SetTag(tag);
  o.transform().localPosition = at;
  RigidBody& body = o.AddComponent<RigidBody>();
  body.useGravity = false;
  o.AddComponent<BoxCollider>();
  return o;
}

SceneObject& TriggerBox(World& w, const std::string& name, glm::vec3 size) {
  SceneObject& o = w.CreateObject(name);
  BoxCollider& box = o.AddComponent<BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  return o;
}

class BusParkingTest : public EngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("GamePlay", 2, [this](World& w) {
      player = Floater(w, "Player", "Player", {0, 0, 0});
      // The vehicle carries tagged children for its doors, the boarding point and the seated
      // passengers. The stop is given no reference to them here, yet the tests later find them in
      // use through it.
      SceneObject& doors = w.CreateObject("Doors", &*player);
      doors.SetTag("Doors");
      doors.AddComponent<Animator>();
      SceneObject& door = w.CreateObject("Dest1", &*player);
      door.SetTag("Dest1");
      door.transform().localPosition = {2, 0, 0};
      SceneObject& seated = w.CreateObject("SittingPassengers", &*player);
      seated.SetTag("OnBusPass");

      SceneObject& stopObject = TriggerBox(w, "Stop", {10, 10, 10});
      BusParking& s = stopObject.AddComponent<BusParking>();
      stop = s;
      s.Station = station;
      s.parkingCam = w.CreateObject("parkingCam");
      s.FadingImg = w.CreateObject("FadingImg");
      s.FadingImg->SetActive(false);
      // Left active on purpose: the first test expects the stop itself to have hidden it, along
      // with the parking camera and the seated passengers, after one frame.
      s.parking2 = w.CreateObject("parking2");
      for (int i = 0; i < 2; ++i) {
        SceneObject& p = w.CreateObject("Passenger" + std::to_string(i));
        p.transform().localPosition = {20.0f + i, 0, 0};
        p.AddComponent<Animator>();
        // Starts disabled, so that finding the agent enabled later shows the stop switched it on
        // when the walk began.
        p.AddComponent<NavigationAgent>().SetEnabled(false);
        s.WalkingPassengers.push_back(p);
      }
      // Only the room for two entries is made here; the stop fills them, as the boarding test
      // reads an agent back from NavMesh.
      s.PassengerAnim.resize(2);
      s.NavMesh.resize(2);
    });
  }
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(world().BootScene("GamePlay"));
    Frames(1);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  RigidBody& body() { return *player->GetComponent<RigidBody>(); }
  // Gives the vehicle a speed for a moment and holds it still again, as
  // the stop's speed test looks.
  void SpeedAtTest(float speed) {
    // The speed is held from 2.9 s to 3.1 s, a window around the moment the stop looks, about 3 s
    // after arrival. Moving for longer would carry the body further from the middle of the box.
    Seconds(2.9);
    body().SetVelocity({0, 0, speed});
    Seconds(0.2);
    // A vehicle the stop has taken is kinematic by now and is left as it is.
    if (!body().isKinematic) body().SetVelocity({0, 0, 0});
  }

  int station = 0;
  Ref<SceneObject> player;
  Ref<BusParking> stop;
};

TEST_F(BusParkingTest, AVehicleSlowEnoughBoardsThePassengersAndHandsOver) {
  EXPECT_FALSE(stop->parking2->activeSelf());
  EXPECT_FALSE(stop->parkingCam->activeSelf());
  EXPECT_FALSE(stop->SittingPassengers->activeSelf());
  // A speed of 4 is accepted and 6, in the next test, is refused, so the limit lies between them.
  SpeedAtTest(4);
  EXPECT_TRUE(body().isKinematic);
  EXPECT_TRUE(stop->parkingCam->activeSelf());
  EXPECT_EQ(logged.Count("anim: Doors open = true"), 1);

  // The passengers set off about 4 s after the vehicle is held: not yet at 3.8 s, but by 4.0 s
  // both have.
  Seconds(3.8);
  EXPECT_EQ(logged.Count("log: walk is true now"), 0);
  Seconds(0.2);
  EXPECT_EQ(logged.Count("log: walk is true now"), 2);
  EXPECT_EQ(logged.Count("anim: Passenger1 Walk = true"), 1);
  NavigationAgent& walker = *stop->NavMesh[0];
  EXPECT_TRUE(walker.enabled());
  // The walk leads to the Dest1 child, which sits 2 units to the side of the vehicle.
  EXPECT_EQ(walker.destination(), player->transform().position() + glm::vec3(2, 0, 0));

  // The doors close about 6 s after the walk begins, and the hand-over follows about 2 s after
  // that, each caught between a check just before and one just after.
  Seconds(5.9);
  EXPECT_EQ(logged.Count("anim: Doors open = false"), 0);
  Seconds(0.2);
  EXPECT_EQ(logged.Count("anim: Doors open = false"), 1);
  Seconds(1.8);
  EXPECT_TRUE(stop->object().activeSelf());
  Seconds(0.2);
  EXPECT_FALSE(body().isKinematic);
  EXPECT_FALSE(stop->parkingCam->activeSelf());
  EXPECT_TRUE(stop->FadingImg->activeSelf());
  EXPECT_FALSE(stop->WalkingPassengers[0]->activeSelf());
  EXPECT_TRUE(stop->parking2->activeSelf());
  EXPECT_TRUE(stop->SittingPassengers->activeSelf());
  EXPECT_FALSE(stop->object().activeSelf());
}

TEST_F(BusParkingTest, AVehicleTooFastIsLeftAloneUntilItComesBackIn) {
  SpeedAtTest(6);
  // Long enough for the whole boarding sequence, so a late start would be noticed too.
  Seconds(15);
  EXPECT_FALSE(body().isKinematic);
  EXPECT_FALSE(stop->parkingCam->activeSelf());
  EXPECT_EQ(logged.Count("anim: Doors open = true"), 0);

  player->transform().SetPosition({0, 0, 50});  // out, and in again
  // A few frames outside let the exit register before the vehicle returns; moving it out and back
  // within one frame could go unseen.
  Seconds(0.1);
  player->transform().SetPosition({0, 0, 0});
  SpeedAtTest(0);
  EXPECT_TRUE(body().isKinematic);
  EXPECT_EQ(logged.Count("anim: Doors open = true"), 1);
}

TEST_F(BusParkingTest, ATriggerReachingIntoTheStopIsNoVehicleArriving) {
  // The vehicle starts inside the stop, so it has to leave before the cone can be tested alone.
  player->transform().SetPosition({0, 0, 200});  // the vehicle waits outside
  SceneObject& cone = Floater(world(), "Cone", "Untagged", {0, 0, 0});
  cone.GetComponent<BoxCollider>()->isTrigger = true;  // an aiming cone reaching in
  Seconds(5);
  EXPECT_FALSE(body().isKinematic);
  EXPECT_EQ(logged.Count("anim: Doors open = true"), 0);
}

TEST_F(BusParkingTest, TheLastStopOnlySaysTheLevelIsCleared) {
  station = 2;
  Restart();
  ASSERT_TRUE(world().BootScene("GamePlay"));
  // Longer than the roughly 15 s a normal boarding takes, so the checks below also show that no
  // hand-over comes later.
  Seconds(16);
  EXPECT_EQ(logged.Count("log: Level Cleared"), 1);
  EXPECT_FALSE(body().isKinematic);
  EXPECT_FALSE(stop->parking2->activeSelf());
  EXPECT_TRUE(stop->object().activeSelf());
}

// Two enemies and one untagged truck wait well outside the spot, and the tests move them in and
// out by index: 0 and 1 are the enemies, 2 is the untagged one.
class ParkingSpotTest : public EngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("GamePlay", 2, [this](World& w) {
      SceneObject& spotObject = TriggerBox(w, "Spot", {10, 10, 10});
      ParkingSpotCollider& s = spotObject.AddComponent<ParkingSpotCollider>();
      spot = s;
      s.Station = station;
      SceneObject& spinner = w.CreateObject("Spinner");
      spinner.AddComponent<Image>().fillAmount = 0;
      s.Spinner = spinner;
      s.Next = w.CreateObject("Next");
      s.Next->SetActive(false);
      s.FadingImg = w.CreateObject("FadingImg");
      s.FadingImg->SetActive(false);
      // The scene is built again after a restart, and without this the indices would still point
      // at trucks of the earlier world.
      parked.clear();
      for (int i = 0; i < 3; ++i)
        parked.push_back(Floater(w, "Truck" + std::to_string(i), i < 2 ? "Enemy" : "Untagged",
                                 {0, 0, 100.0f + 10 * i}));
    });
  }
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(world().BootScene("GamePlay"));
    Frames(1);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  void In(int i) { parked[static_cast<std::size_t>(i)]->transform().SetPosition({0, 0, 0}); }
  void Out(int i) { parked[static_cast<std::size_t>(i)]->transform().SetPosition({0, 0, 100}); }
  float Fill() { return spot->Spinner->GetComponent<Image>()->fillAmount; }

  int station = 0;
  Ref<ParkingSpotCollider> spot;
  std::vector<Ref<SceneObject>> parked;
};

TEST_F(ParkingSpotTest, HoldingStillTwoSecondsFillsTheSpinnerLeavingEarlyEmptiesIt) {
  EXPECT_FALSE(spot->Spinner->activeSelf());
  In(0);
  Seconds(1);
  EXPECT_TRUE(spot->Spinner->activeSelf());
  // One second out of two is half the fill; the tolerance allows for a frame or so of delay in
  // noticing the entry.
  EXPECT_NEAR(Fill(), 0.5, 0.02);
  Out(0);
  Frames(2);
  EXPECT_FALSE(spot->Spinner->activeSelf());
  EXPECT_EQ(spot->spinner_value, 0);

  In(0);
  // Just short of 2 s. Had the first, abandoned second been kept, the spot would have finished
  // long before this.
  Seconds(1.95);
  EXPECT_TRUE(spot->object().activeSelf());
  Seconds(0.1);
  EXPECT_FALSE(spot->object().activeSelf());
  EXPECT_TRUE(spot->Next->activeSelf());
  EXPECT_TRUE(spot->FadingImg->activeSelf());
  EXPECT_EQ(logged.Count("log: Complete"), 1);
}

TEST_F(ParkingSpotTest, OnlyAnEnemyStartsTheFillButEveryStayerAddsToIt) {
  // The untagged truck alone must not start the fill, however long it stays.
  In(2);
  Seconds(3);
  EXPECT_FALSE(spot->Spinner->activeSelf());
  EXPECT_EQ(spot->spinner_value, 0);

  In(0);  // two stayers now: twice as fast
  // Two stayers for 0.5 s add as much as one does in 1 s, which is half the fill.
  Seconds(0.5);
  EXPECT_NEAR(Fill(), 0.5, 0.03);
  Out(2);  // an untagged exit does not reset; one stayer goes on at its pace
  // One stayer for 0.9 s adds 0.45 to the 0.5 already there, giving 0.95; the last 0.2 s adds
  // another 0.1 and passes full.
  Seconds(0.9);
  EXPECT_TRUE(spot->runspinnerFlag);
  EXPECT_NEAR(Fill(), 0.95, 0.03);
  Seconds(0.2);
  EXPECT_FALSE(spot->object().activeSelf());
}

TEST_F(ParkingSpotTest, ATriggerInTheSpotNeitherStartsNorSpeedsTheFill) {
  parked[0]->GetComponent<BoxCollider>()->isTrigger = true;  // an enemy's trigger, not its hull
  In(0);
  Seconds(1);
  EXPECT_FALSE(spot->runspinnerFlag);
  // The trigger is still inside. If it added its share, the fill would be near full after this
  // second instead of half.
  In(1);
  Seconds(1);
  EXPECT_NEAR(Fill(), 0.5, 0.02);  // the solid enemy alone fills it
}

TEST_F(ParkingSpotTest, TheLastSpotAccomplishesTheMissionAndCanFillAgain) {
  station = 2;
  Restart();
  ASSERT_TRUE(world().BootScene("GamePlay"));
  Frames(1);
  In(0);
  Seconds(2.1);
  EXPECT_EQ(logged.Count("log: Complete"), 1);
  EXPECT_EQ(logged.Count("log: Mission Accomplished"), 1);
  EXPECT_TRUE(spot->FadingImg->activeSelf());
  // Unlike an earlier station, the last one stays active after finishing and only hides its
  // spinner, which is what lets it fill again.
  EXPECT_TRUE(spot->object().activeSelf());
  EXPECT_FALSE(spot->Spinner->activeSelf());
  EXPECT_FALSE(spot->Next->activeSelf());
  // The refill begins with a new entry, so the truck has to leave and come back.
  Out(0);
  Frames(2);
  In(0);
  Seconds(1);
  EXPECT_TRUE(spot->runspinnerFlag);
  EXPECT_TRUE(spot->Spinner->activeSelf());
}

}  // namespace
}  // namespace contrail::testing
