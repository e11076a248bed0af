#include "platform/kits/aircraft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/clock.h"
#include "platform/core/scene_object.h"
#include "platform/physics/physics.h"
#include "platform/services/audio.h"
#include "platform/services/input.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

// Calls Move on the plane every physics step, before the controller applies it.
class Pilot : public Component {
 public:
  std::function<void(AircraftController&)> fly;
  void OnPhysics() override { fly(*object().GetComponent<AircraftController>()); }
};

class AircraftTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneObject& ground = world().CreateObject("Ground");
    BoxCollider& slab = ground.AddComponent<BoxCollider>();
    slab.size = {40000, 10, 40000};
    slab.center = {0, -5, 0};
    slab.isGround = true;
  }

  // A plane in level flight along +Z, shaped and weighted as the game's.
  SceneObject& Plane(glm::vec3 position, float speed, bool gravity = true) {
    SceneObject& plane = world().CreateObject("Plane" + std::to_string(++planes_));
    plane.transform().localPosition = position;
    RigidBody& body = plane.AddComponent<RigidBody>();
    body.useGravity = gravity;
    plane.AddComponent<BoxCollider>().size = {10, 2, 9};
    plane.AddComponent<AircraftController>();
    body.SetVelocity({0, 0, speed});
    return plane;
  }
  Pilot& Fly(SceneObject& plane, std::function<void(AircraftController&)> fly) {
    Pilot& pilot = plane.AddComponent<Pilot>();
    pilot.fly = std::move(fly);
    return pilot;
  }
  void Seconds(double seconds) {
    const int steps = static_cast<int>(seconds / Clock::kPhysicsStep + 0.5);
    for (int i = 0; i < steps; ++i) world().Frame(Clock::kPhysicsStep);
  }

 private:
  int planes_ = 0;
};

TEST_F(AircraftTest, ReadOutsFollowTheGamesSignConventions) {
  struct Case {
    glm::vec3 euler;  // degrees: pitch about X, yaw about Y, roll about Z
    float roll, pitch;
  };
  // Turning about +Z lifts the right wing; turning about +X lowers the nose.
  const Case cases[] = {
      {{0, 0, -30}, 30, 0},  {{0, 0, 30}, -30, 0},  {{20, 0, 0}, 0, 20},
      {{-20, 0, 0}, 0, -20}, {{0, 90, -30}, 30, 0}, {{10, -135, 40}, -40, 10},
  };
  SceneObject& plane = Plane({0, 200, 0}, 0);
  const AircraftController& controller = *plane.GetComponent<AircraftController>();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.euler.x) + " " + ::testing::PrintToString(c.euler.y) +
                 " " + ::testing::PrintToString(c.euler.z));
    plane.transform().SetLocalEulerAngles(c.euler);
    EXPECT_NEAR(controller.RollAngle(), glm::radians(c.roll), 1e-4f);
    EXPECT_NEAR(controller.PitchAngle(), glm::radians(c.pitch), 1e-4f);
  }
}

TEST_F(AircraftTest, InputsTurnThePlaneTheirWay) {
  struct Case {
    const char* name;
    float roll, pitch, yaw;
    std::function<float(const AircraftController&)> measure;  // rises with the input
  };
  const Case cases[] = {
      {"roll", 1, 0, 0, [](const AircraftController& c) { return c.RollAngle(); }},
      {"roll back", -1, 0, 0, [](const AircraftController& c) { return -c.RollAngle(); }},
      {"pitch", 0, 1, 0, [](const AircraftController& c) { return c.PitchAngle(); }},
      {"pitch back", 0, -1, 0, [](const AircraftController& c) { return -c.PitchAngle(); }},
      {"yaw", 0, 0, 1, [](const AircraftController& c) { return c.transform().forward().x; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& plane = Plane({0, 500, 0}, 100);
    Fly(plane, [&c](AircraftController& a) { a.Move(c.roll, c.pitch, c.yaw, 0.5f, false); });
    Seconds(0.5);
    EXPECT_GT(c.measure(*plane.GetComponent<AircraftController>()), 0.03f);
    world().Destroy(plane);
    Seconds(Clock::kPhysicsStep);
  }
}

TEST_F(AircraftTest, MoveCallsOfOneStepCombine) {
  SceneObject& plane = Plane({0, 500, 0}, 100);
  bool twice = true;
  Fly(plane, [&](AircraftController& a) {
    if (!twice) return;
    a.Move(0.7f, 0.2f, 0, 0.3f, false);
    a.Move(0.6f, -0.5f, 0.1f, 0.8f, true);
    a.Move(std::nanf(""), 0, 0, 0, false);  // counts as nothing
  });
  const AircraftController& controller = *plane.GetComponent<AircraftController>();
  Seconds(Clock::kPhysicsStep);
  EXPECT_FLOAT_EQ(controller.RollInput(), 1.0f);  // 1.3, clamped
  EXPECT_FLOAT_EQ(controller.PitchInput(), -0.3f);
  EXPECT_FLOAT_EQ(controller.YawInput(), 0.1f);
  EXPECT_FLOAT_EQ(controller.ThrottleInput(), 0.8f);
  EXPECT_TRUE(controller.AirBrakes());
  EXPECT_GT(controller.Throttle(), 0.0f);  // on its way toward 0.8
  EXPECT_LT(controller.Throttle(), 0.8f);
  EXPECT_EQ(logged.errors().size(), 1u);  // once, not every step

  Seconds(Clock::kPhysicsStep);
  EXPECT_EQ(logged.errors().size(), 1u);
  twice = false;  // a step without calls: no turn, the throttle lever's setting
  Seconds(Clock::kPhysicsStep);
  EXPECT_EQ(controller.RollInput(), 0.0f);
  EXPECT_EQ(controller.ThrottleInput(), AircraftController::kCruiseThrottle);
  EXPECT_FALSE(controller.AirBrakes());
}

TEST_F(AircraftTest, ADisabledControllerAppliesNothing) {
  SceneObject& plane = Plane({0, 500, 0}, 100, /*gravity=*/false);
  AircraftController& controller = *plane.GetComponent<AircraftController>();
  Fly(plane, [](AircraftController& a) { a.Move(1, 1, 1, 1, true); });
  controller.SetEnabled(false);
  Seconds(1);
  const RigidBody& body = *plane.GetComponent<RigidBody>();
  EXPECT_EQ(body.velocity(), glm::vec3(0, 0, 100));
  EXPECT_EQ(body.angularVelocity(), glm::vec3(0));
  EXPECT_EQ(controller.Throttle(), 0.0f);

  controller.SetEnabled(true);
  Seconds(Clock::kPhysicsStep);
  EXPECT_NE(body.velocity(), glm::vec3(0, 0, 100));
}

TEST_F(AircraftTest, CruisesAtASensibleSpeedOnHalfThrottle) {
  SceneObject& plane = Plane({0, 1000, 0}, 0);
  Fly(plane, [](AircraftController& a) { a.Move(0, 0, 0, 0.5f, false); });
  const AircraftController& controller = *plane.GetComponent<AircraftController>();
  Seconds(40);
  EXPECT_GT(controller.ForwardSpeed(), 60.0f);
  EXPECT_LT(controller.ForwardSpeed(), 150.0f);
  EXPECT_NEAR(controller.EnginePower(), 35.0f, 1e-3f);  // idle thrust 0.4, plus 0.6 × 0.5
  // Lift carries the plane at that speed: it sags while speeding up, then holds.
  const float height = plane.transform().position().y;
  Seconds(10);
  EXPECT_NEAR(plane.transform().position().y, height, 5.0f);
  EXPECT_GT(height, 900.0f);
}

TEST_F(AircraftTest, AltitudeIsTheHeightAboveGroundOnly) {
  SceneObject& plane = Plane({0, 120, 0}, 0, false);
  const AircraftController& controller = *plane.GetComponent<AircraftController>();
  Seconds(Clock::kPhysicsStep);                       // the ground's size counts from the next step
  EXPECT_NEAR(controller.Altitude(), 120.0f, 1e-3f);  // its own box is not the ground

  // Below it: a plane (even one flagged as ground), a trigger, and a static
  // box that is not marked as ground. None of them is the ground.
  SceneObject& below = Plane({0, 70, 0}, 0, false);
  below.GetComponent<BoxCollider>()->isGround = true;
  SceneObject& ring = world().CreateObject("Ring");
  ring.transform().localPosition = {0, 90, 0};
  BoxCollider& ringVolume = ring.AddComponent<BoxCollider>();
  ringVolume.isTrigger = true;
  ringVolume.isGround = true;
  SceneObject& crate = world().CreateObject("Crate");
  crate.transform().localPosition = {0, 30, 0};
  crate.AddComponent<BoxCollider>().size = glm::vec3(4);
  Seconds(Clock::kPhysicsStep);
  EXPECT_NEAR(controller.Altitude(), 120.0f, 1e-3f);

  // A rooftop is ground, from the next step on like any field of a collider.
  crate.GetComponent<BoxCollider>()->isGround = true;
  EXPECT_NEAR(controller.Altitude(), 120.0f, 1e-3f);
  Seconds(Clock::kPhysicsStep);
  EXPECT_NEAR(controller.Altitude(), 88.0f, 1e-3f);
  crate.GetComponent<BoxCollider>()->isGround = false;
  Seconds(Clock::kPhysicsStep);
  EXPECT_NEAR(controller.Altitude(), 120.0f, 1e-3f) << "and no longer once it is not";
  crate.GetComponent<BoxCollider>()->isGround = true;
  Seconds(Clock::kPhysicsStep);
  world().Destroy(below);
  Seconds(Clock::kPhysicsStep);

  plane.transform().localPosition = {30000, 80, 0};  // past the ground's edge
  Seconds(Clock::kPhysicsStep);
  EXPECT_NEAR(controller.Altitude(), plane.transform().position().y, 1e-3f);
}

TEST_F(AircraftTest, StickAndEngineSoundServeThePlayersPlane) {
  SceneObject& plane = Plane({0, 500, 0}, 100);
  plane.AddComponent<StickInput>();
  plane.GetComponent<AircraftController>()->throttleLever = 0.7f;
  SceneObject& exhaust = world().CreateObject("Exhaust", &plane);
  EngineSound& sound = exhaust.AddComponent<EngineSound>();
  sound.masterVolume = 0.5f;
  AudioSource& source = exhaust.AddComponent<AudioSource>();
  sound.source = source;
  exhaust.AddComponent<EngineSound>();  // without a source it has nothing to do

  Seconds(Clock::kPhysicsStep);
  EXPECT_NEAR(source.volume, 0.5f * 0.4f, 0.01f);  // about idle
  const float idlePitch = source.pitch;
  EXPECT_GT(idlePitch, 0.7f);  // the speed already raises it
  engine->input.SetStick(0.5f, -0.25f);
  engine->input.SetButton("Brake", true);
  Seconds(2);
  const AircraftController& controller = *plane.GetComponent<AircraftController>();
  EXPECT_FLOAT_EQ(controller.RollInput(), 0.5f);
  EXPECT_FLOAT_EQ(controller.PitchInput(), -0.25f);
  EXPECT_FLOAT_EQ(controller.ThrottleInput(), 0.7f);
  EXPECT_TRUE(controller.AirBrakes());
  const float share = controller.Throttle();
  EXPECT_GT(share, 0.5f);
  EXPECT_NEAR(source.volume, 0.5f * (0.4f + 0.6f * share), 1e-4f);
  EXPECT_GT(source.pitch, idlePitch + 0.1f) << "the open throttle is not heard";
  EXPECT_LT(source.pitch, 2.0f);

  // A boost multiplies the engine's power: louder and higher still.
  const float pitch = source.pitch, volume = source.volume;
  plane.GetComponent<AircraftController>()->m_MaxEnginePower *= 10;
  Seconds(Clock::kPhysicsStep);
  EXPECT_GT(source.pitch, pitch + 0.25f);
  EXPECT_GT(source.volume, volume + 0.05f);

  // The on-screen pitch and roll buttons push the stick to its stops.
  engine->input.SetButton("PitchDown", true);
  engine->input.SetButton("RollRight", true);
  Seconds(Clock::kPhysicsStep);
  EXPECT_FLOAT_EQ(controller.RollInput(), 1.0f);
  EXPECT_FLOAT_EQ(controller.PitchInput(), -1.0f);
  engine->input.SetButton("RollRight", false);
  engine->input.SetButton("RollLeft", true);
  Seconds(Clock::kPhysicsStep);
  EXPECT_FLOAT_EQ(controller.RollInput(), -0.5f);
}

}  // namespace
}  // namespace contrail::testing

namespace contrail::testing {
namespace {

// By hand: bank hard for a moment, then hold the stick back. The nose comes
// round to the opposite heading within a few seconds at cruise, not in a
// wide circle, and the plane neither stalls nor falls out of the sky.
TEST_F(AircraftTest, AHandFlownTurnReversesTheHeadingInAFewSeconds) {
  SceneObject& plane = Plane({0, 800, 0}, 130);
  plane.AddComponent<StickInput>();
  const AircraftController& controller = *plane.GetComponent<AircraftController>();
  engine->input.SetStick(1, 0);
  Seconds(0.5);
  engine->input.SetStick(0, -1);
  double reversedAt = -1;
  for (int step = 0; step < 10 * 50 && reversedAt < 0; ++step) {
    world().Frame(0.02);
    const glm::vec3 velocity = plane.GetComponent<RigidBody>()->velocity();
    if (glm::normalize(glm::vec3(velocity.x, 0, velocity.z)).z < -0.98f)
      reversedAt = 0.5 + step * 0.02;
  }
  RecordProperty("reversal_seconds", std::to_string(reversedAt));
  EXPECT_GT(reversedAt, 0.0) << "the heading never came round";
  EXPECT_LT(reversedAt, 4.0);
  EXPECT_GT(controller.ForwardSpeed(), 60.0f);
  EXPECT_GT(plane.transform().position().y, 600.0f);
}

}  // namespace
}  // namespace contrail::testing

namespace contrail::testing {
namespace {

TEST_F(AircraftTest, TheStickWorksTheThrottleLeverByItsControlsOnly) {
  SceneObject& plane = Plane({0, 500, 0}, 100);
  plane.AddComponent<StickInput>();
  const AircraftController& controller = *plane.GetComponent<AircraftController>();
  EXPECT_EQ(controller.throttleLever, AircraftController::kCruiseThrottle);
  struct Case {
    const char* what;
    bool key;  // a raw key, or a control (what the bindings or a button hold)
    const char* name;
    double seconds;
    float lever;
  };
  const Case cases[] = {
      {"a raw R is no control", true, "R", 0.5, 0.5f},
      {"ThrottleUp opens", false, "ThrottleUp", 0.5, 0.75f},
      {"and stops at full", false, "ThrottleUp", 2, 1.0f},
      {"a raw F is no control", true, "F", 1, 1.0f},
      {"ThrottleDown closes", false, "ThrottleDown", 3, 0.0f},
      {"ThrottleUp opens", false, "ThrottleUp", 0.4, 0.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.key ? engine->input.SetKey(c.name, true) : engine->input.SetButton(c.name, true);
    Seconds(c.seconds);
    c.key ? engine->input.SetKey(c.name, false) : engine->input.SetButton(c.name, false);
    EXPECT_NEAR(controller.throttleLever, c.lever, 0.011f);
  }
  Seconds(0.02);
  EXPECT_NEAR(controller.ThrottleInput(), 0.2f, 0.011f);  // the lever is what the engine gets
}

}  // namespace
}  // namespace contrail::testing

namespace contrail::testing {
namespace {

float HeadingDegrees(const SceneObject& plane) {
  const glm::vec3 forward = plane.transform().rotation() * glm::vec3(0, 0, 1);
  return glm::degrees(std::atan2(forward.x, forward.z));
}

// Held keys at cruise: a second of roll banks the plane a quarter turn or
// so, not onto its back, and a full pull turns it at a rate a keyboard
// pilot can stop where he wants.
TEST_F(AircraftTest, KeysBankAndTurnAtRatesAKeyboardCanAim) {
  struct Case {
    const char* what;
    glm::vec2 stick;
  };
  for (const Case c :
       {Case{"roll left", {-1, 0}}, Case{"pull", {0, -1}}, Case{"roll and pull", {-1, -1}}}) {
    SCOPED_TRACE(c.what);
    SceneObject& plane = Plane({0, 1500, 0}, 130);
    plane.AddComponent<StickInput>();
    const AircraftController& controller = *plane.GetComponent<AircraftController>();
    engine->input.SetStick(c.stick.x, c.stick.y, Input::StickSource::Keys);
    float fastestTurn = 0;  // degrees of heading per second
    float heading = HeadingDegrees(plane);
    for (int second = 0; second < 3; ++second) {
      Seconds(1);
      const float now = HeadingDegrees(plane);
      fastestTurn = std::max(fastestTurn, std::abs(std::remainder(now - heading, 360.0f)));
      heading = now;
      if (second == 0 && c.stick.y == 0) {
        const float bank = glm::degrees(std::abs(controller.RollAngle()));
        RecordProperty("bank_after_one_second", std::to_string(bank));
        EXPECT_GT(bank, 60.0f) << bank;
        EXPECT_LT(bank, 120.0f);
      }
    }
    RecordProperty(std::string("fastest_turn_") + c.what, std::to_string(fastestTurn));
    EXPECT_LT(fastestTurn, 65.0f) << fastestTurn;
    engine->input.SetStick(0, 0, Input::StickSource::Keys);
    world().Destroy(plane);
    Seconds(Clock::kPhysicsStep);
  }
}

}  // namespace
}  // namespace contrail::testing
