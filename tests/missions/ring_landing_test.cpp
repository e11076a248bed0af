/*
 * The tests build small "GamePlay" scenes in code, put a plane inside a trigger volume by setting
 * its position, step a few frames and read what the mission scripts changed. RingTest flies a
 * course of two rings, where passing one removes it and switches on the next. LandingTest covers
 * the strip that swaps the flown plane for a parked one and a landing camera. The scene loaders
 * run during BootScene and fill the fixtures' Refs, so a test can use those only after a boot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missions/ring_trigger.h"
#include "missions/start_landing.h"
#include "missions/task_group.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

// A plane root with a body, its model "Body" and the nose collider two levels
// below the root, as the player planes are built; parked far from everything.
SceneObject& PlaneWithNose(World& w, const std::string& root, const std::string& nose) {
  SceneObject& plane = w.CreateObject(root);
  plane.transform().localPosition = {0, 0, -500};
  RigidBody& body = plane.AddComponent<RigidBody>();
  // Without gravity the plane stays where a test puts it, so it does not fall into or out of a
  // trigger between frames.
  body.useGravity = false;
  SceneObject& model = w.CreateObject("Body", &plane);
  w.CreateObject(nose, &model).AddComponent<CapsuleCollider>();
  return plane;
}

SceneObject& Trigger(World& w, const std::string& name, SceneObject* parent = nullptr) {
  SceneObject& o = w.CreateObject(name, parent);
  BoxCollider& box = o.AddComponent<BoxCollider>();
  box.isTrigger = true;
  box.size = {20, 20, 1};
  return o;
}

class RingTest : public EngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("GamePlay", 2, [this](World& w) {
      SceneObject& cam = w.CreateObject("MainCamera");
      cam.SetTag("MainCamera");
      cam.AddComponent<Camera>();
      // Pitch and yaw are both non-zero, so a ring left unrotated would not match this view by
      // chance.
      cam.transform().SetLocalEulerAngles({-10, 35, 0});
      mainCamera = cam;
      // noseName is read while the scene is being built, so a test has to set it before Boot.
      flyer = PlaneWithNose(w, "Flyer", noseName);
      SceneObject& course = w.CreateObject("Rings");
      for (int i = 0; i < 2; ++i) {
        SceneObject& ringObject = Trigger(w, "Ring" + std::to_string(i), &course);
        ringObject.transform().localPosition = {0, 0, 100.0f * i};
        RingTrigger& ring = ringObject.AddComponent<RingTrigger>();
        SceneObject& canvas = w.CreateObject("Canvas", &ringObject);
        w.CreateObject("Indicator", &canvas).AddComponent<Image>();
        ring.Canvas = canvas;
        rings.push_back(ring);
      }
      w.CreateObject("Logic", &course);
      // Linked after the loop because Ring1 has to exist first. The children are Ring0, Ring1,
      // Logic in order of creation, which makes child 1 the second ring; it stays inactive until
      // Ring0 is passed.
      rings[0]->NextRing = course.child(1);
      course.child(1).SetActive(false);
      group = course;
    });
  }
  void Boot() {
    // The loader appends to rings, so without this a second boot would leave rings[0] referring to
    // the previous scene's ring.
    rings.clear();
    ASSERT_TRUE(world().BootScene("GamePlay"));
    Frames(1);
  }
  // Jumps the plane to the ring's centre. The position is read before the frames run, because a
  // passed ring is destroyed during them.
  void FlyThrough(const SceneObject& ring) {
    flyer->transform().SetPosition(ring.transform().position());
    Frames(3);
  }

  std::string noseName = "NoseCapsule";
  Ref<SceneObject> mainCamera, flyer, group;
  std::vector<Ref<RingTrigger>> rings;
};

TEST_F(RingTest, RingsFaceTheWayTheMainCameraLooks) {
  Boot();
  Frames(1);
  const glm::vec3 ahead = mainCamera->transform().forward();
  const glm::vec3 ring = rings[0]->transform().forward();
  EXPECT_NEAR(ring.x, ahead.x, 1e-5);
  EXPECT_NEAR(ring.y, ahead.y, 1e-5);
  EXPECT_NEAR(ring.z, ahead.z, 1e-5);
}

TEST_F(RingTest, OnlyANoseColliderPassesARing) {
  struct Case {
    const char* nose;
    bool passes;
  };
  for (const Case& c : {Case{"NoseCapsule (1)", true}, Case{"NoseCapsule", true},
                        Case{"nosecapsule", false}, Case{"Wing", false}}) {
    SCOPED_TRACE(c.nose);
    noseName = c.nose;
    Restart();
    Boot();
    SceneObject& first = rings[0]->object();
    // Fetched before the flight, since the path to it leads through the ring, which is gone after
    // a pass.
    Ref<Image> marker = first.Find("Canvas/Indicator")->GetComponent<Image>();
    FlyThrough(first);
    EXPECT_EQ(static_cast<bool>(rings[0]), !c.passes);
    EXPECT_EQ(group->child(0).activeSelf(), true);
    // Removing Ring0 moves Ring1 from index 1 to index 0, so a pass finds it active at 0 and a
    // miss finds it still inactive at 1.
    EXPECT_EQ(group->child(c.passes ? 0 : 1).name(), "Ring1");
    EXPECT_EQ(group->child(c.passes ? 0 : 1).activeSelf(), c.passes);
    EXPECT_EQ(marker && marker->enabled(), !c.passes);  // a passed ring takes it along
  }
}

TEST_F(RingTest, TheLastRingPassedLeavesTheMarkerFirstAndTheCourseDone) {
  Boot();
  FlyThrough(rings[0]->object());
  EXPECT_FALSE(FirstChildIs(group, "Logic"));
  FlyThrough(rings[1]->object());
  EXPECT_TRUE(FirstChildIs(group, "Logic"));
}

class LandingTest : public EngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("GamePlay", 2, [this](World& w) {
      flyer = PlaneWithNose(w, "PlayerPlane", "NoseCapsule");
      SceneObject& stripObject = Trigger(w, "LandingStrip");
      strip = stripObject.AddComponent<StartLanding>();
      SceneObject& cam = w.CreateObject("LandingCam");
      cam.transform().localPosition = {50, 10, 0};
      cam.AddComponent<Camera>().fieldOfView = 60;
      cam.SetActive(false);
      strip->LandingCam = cam;
      SceneObject& parked = w.CreateObject("Plane");
      parked.transform().localPosition = {0, 0, 30};
      parked.SetActive(false);
      strip->Plane = parked;
      strip->PlaneThings = {cam, parked};
    });
  }
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(world().BootScene("GamePlay"));
    Frames(1);
  }
  Camera& cam() { return *strip->LandingCam->GetComponent<Camera>(); }

  Ref<SceneObject> flyer;
  Ref<StartLanding> strip;
};

TEST_F(LandingTest, TouchdownSwapsThePlaneForTheLandingObjectsAndZoomsIn) {
  Frames(60);
  EXPECT_FALSE(strip->landing());
  // This plane is at rest and has no AircraftController, and being inside the strip is enough to
  // land it.
  flyer->transform().SetPosition({0, 0, 0});
  Frames(2);
  ASSERT_TRUE(strip->landing());
  EXPECT_EQ(logged.Count("log: LandingStrip"), 1);
  EXPECT_FALSE(flyer->activeSelf());
  EXPECT_TRUE(strip->Plane->activeSelf());
  EXPECT_TRUE(strip->LandingCam->activeSelf());

  const float start = cam().fieldOfView;
  // At 60 frames a second this is five seconds, so the view narrows by 2 degrees a second on
  // average.
  Frames(300);
  EXPECT_NEAR(cam().fieldOfView, start - 10, 1e-3);
  // The dot product of two unit vectors is 1 only when they point the same way, so the camera must
  // have turned to the parked plane.
  const glm::vec3 toPlane = glm::normalize(strip->Plane->transform().position() -
                                           strip->LandingCam->transform().position());
  EXPECT_NEAR(glm::dot(strip->LandingCam->transform().forward(), toPlane), 1, 1e-5);

  world().clock.timeScale = 0;
  Frames(1);  // the change counts from the next frame
  const float frozen = cam().fieldOfView;
  Frames(120);
  EXPECT_EQ(cam().fieldOfView, frozen);
}

}  // namespace
}  // namespace contrail::testing
