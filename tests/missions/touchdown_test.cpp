// The landing strip's rules with a flying plane: a touchdown is judged by
// its sink rate and speed, and only a plane that stops on the strip lands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "missions/start_landing.h"
#include "platform/kits/aircraft.h"
#include "platform/physics/physics.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

constexpr float kStart = 10.0f;  // above the runway, inside the strip's volume

class TouchdownTest : public EngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("GamePlay", 2, [this](World& w) {
      SceneObject& runway = w.CreateObject("Runway");
      BoxCollider& top = runway.AddComponent<BoxCollider>();
      top.size = {60, 1, 2000};
      top.isGround = true;
      runway.transform().localPosition = {0, -0.5f, 0};
      SceneObject& volume = w.CreateObject("LandingStrip");
      BoxCollider& air = volume.AddComponent<BoxCollider>();
      air.isTrigger = true;
      air.size = {60, 12, 2000};
      volume.transform().localPosition = {0, 6, 0};
      strip = volume.AddComponent<StartLanding>();

      // A plane whose path only the test changes: no gravity, no engine, no air.
      SceneObject& plane = w.CreateObject("Player");
      plane.transform().localPosition = {0, kStart, -900};
      RigidBody& rigid = plane.AddComponent<RigidBody>();
      rigid.useGravity = false;
      AircraftController& flight = plane.AddComponent<AircraftController>();
      flight.m_MaxEnginePower = 0;
      flight.m_Lift = 0;
      flight.m_AerodynamicEffect = 0;
      flight.m_DragIncreaseFactor = 0;
      flight.m_IdleThrust = 0.4f;
      SceneObject& model = w.CreateObject("Body", &plane);
      w.CreateObject("NoseCapsule", &model).AddComponent<CapsuleCollider>();
      flyer = plane;
      body = rigid;
      engine = flight;
    });
  }
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(world().BootScene("GamePlay"));
    Frames(1);
  }
  // Sinks from kStart at `sink` m/s and `speed` m/s until just under the wheels' height.
  void ComeDown(float sink, float speed) {
    body->SetVelocity({0, -sink, speed});
    const float seconds = (kStart - StartLanding::kWheelsOn + 0.5f) / sink;
    Frames(static_cast<int>(seconds * 60) + 2);
    body->SetVelocity({0, 0, body->velocity().z});  // on its wheels
  }

  Ref<SceneObject> flyer;
  Ref<RigidBody> body;
  Ref<AircraftController> engine;
  Ref<StartLanding> strip;
};

TEST_F(TouchdownTest, ATouchdownIsJudgedBySinkRateAndSpeed) {
  struct Case {
    float sink, speed;
    bool soft;
  };
  for (const Case c : {Case{2, 60, true}, Case{4.5f, 70, true}, Case{7, 60, false},
                       Case{2, 90, false}}) {
    SCOPED_TRACE(::testing::Message() << c.sink << " m/s down at " << c.speed);
    logged.clear();
    ASSERT_TRUE(world().BootScene("GamePlay"));
    Frames(1);
    ComeDown(c.sink, c.speed);
    EXPECT_EQ(strip->touchedDown(), c.soft);
    EXPECT_EQ(logged.Count("log: Touchdown"), c.soft ? 1 : 0);
    const std::vector<std::string> said = logged.Texts("log");
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [](const std::string& t) { return t.starts_with("Hard landing"); }),
              c.soft ? 0 : 1);
    EXPECT_EQ(engine->m_IdleThrust, c.soft ? 0.0f : 0.4f);  // cut so that it can stop
    EXPECT_FALSE(strip->landing());
  }
}

TEST_F(TouchdownTest, OnlyAPlaneThatStopsOnTheStripLands) {
  ComeDown(2, 60);
  Frames(60);
  EXPECT_FALSE(strip->landing());  // still rolling
  body->SetVelocity({0, 0, 1});
  Frames(2);
  EXPECT_TRUE(strip->landing());
  EXPECT_FALSE(flyer->activeSelf());
  EXPECT_EQ(logged.Count("log: LandingStrip"), 1);
}

TEST_F(TouchdownTest, LeavingTheStripBeforeTheStopCountsNothing) {
  ComeDown(2, 60);
  ASSERT_TRUE(strip->touchedDown());
  body->SetVelocity({0, 0, 0});
  flyer->transform().SetPosition({0, 30, 0});  // lifted off again, above the strip's air
  Frames(2);
  EXPECT_FALSE(strip->touchedDown());
  EXPECT_FALSE(strip->landing());
  EXPECT_EQ(engine->m_IdleThrust, 0.4f);  // the engine pushes again
  Frames(60);
  EXPECT_FALSE(strip->landing());
}

}  // namespace
}  // namespace contrail::testing
