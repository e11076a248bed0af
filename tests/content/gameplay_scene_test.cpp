// The "GamePlay" scene as shipped: what a level starts with for each pick of
// level and plane.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "combat/chase_enemy.h"
#include "content/content.h"
#include "content/planes.h"
#include "data/game_manager_t20.h"
#include "level/follow_camera.h"
#include "level/fuel.h"
#include "level/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/kits/aircraft.h"
#include "platform/kits/damage.h"
#include "platform/kits/minimap.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/on_screen_controls.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

class GamePlaySceneTest : public EngineTest {
 protected:
  // The splash scene brings the save owner and the selection manager, which
  // carry the picks into the level.
  void Play(int level, int plane) {
    content::Install(*engine);
    ASSERT_TRUE(world().BootScene("Splash"));
    Frames(1);
    GameManagerT20& selection = *GameManagerT20::Instance();
    selection.levelNo = level;
    selection.selectedCharacter = plane;
    world().LoadScene("GamePlay");
    Frames(2);
    controller = GameManager::Instance();
    ASSERT_NE(controller, nullptr);
  }
  SceneObject& Plane(int index) { return *controller->Vehicle.at(index); }

  GameManager* controller = nullptr;
};

TEST_F(GamePlaySceneTest, EachPickFliesItsLevelWithItsPlaneFollowedByTheCamera) {
  for (const auto& [level, plane] : {std::pair{0, 0}, std::pair{4, 2}, std::pair{8, 1}}) {
    SCOPED_TRACE(std::to_string(level) + "/" + std::to_string(plane));
    Restart();
    Play(level, plane);
    ASSERT_EQ(controller->Levels.size(), 9u);
    ASSERT_EQ(controller->Vehicle.size(), content::kPlaneNames.size());
    for (int i = 0; i < 9; ++i) EXPECT_EQ(controller->Levels[i]->activeSelf(), i == level) << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Plane(i).activeSelf(), i == plane) << i;
    EXPECT_EQ(controller->PlayerBus, controller->Vehicle[plane]);

    auto* rig = world().FindFirst<FollowCamera>();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->target, controller->Vehicle[plane]);
    EXPECT_EQ(world().FindFirst<Minimap>()->target, controller->Vehicle[plane]);
    ASSERT_NE(Camera::Main(world()), nullptr);
    EXPECT_EQ(world().FindWithTag("Player"), &Plane(plane));
    const auto errors = logged.errors();
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}

TEST_F(GamePlaySceneTest, PlanesCarryTheirPaintNoseAndCombatKitAndFlyAsTheirStatsSay) {
  Play(0, 0);
  int lastHitPoints = 0;
  float lastAgility = 10;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    SceneObject& plane = Plane(i);
    EXPECT_EQ(plane.name(), content::kPlaneNames[i]);
    EXPECT_EQ(plane.tag(), "Player");
    SceneObject* nose = plane.Find("Body/NoseCapsule");
    ASSERT_NE(nose, nullptr);
    EXPECT_NE(nose->GetComponent<CapsuleCollider>(), nullptr);
    EXPECT_EQ(plane.Find("Body")->GetComponent<MeshRenderer>()->material,
              content::PlaneMaterial(i));
    for (const char* part : {"Gun", "DummyGun", "PullUpStamp", "Cone"})
      EXPECT_NE(plane.Find(part), nullptr) << part;
    EXPECT_NE(plane.GetComponent<chaseEnemy>(), nullptr);
    EXPECT_NE(plane.GetComponent<StickInput>(), nullptr);
    EXPECT_NE(plane.GetComponent<EngineSound>(), nullptr);
    // The trainer is nimble and light, the brawler heavy and slow to turn.
    const int hitPoints = plane.GetComponent<DamageManager>()->hitPoints;
    const float agility = plane.GetComponent<AircraftController>()->m_RollEffect;
    EXPECT_GT(hitPoints, lastHitPoints);
    EXPECT_LT(agility, lastAgility);
    lastHitPoints = hitPoints;
    lastAgility = agility;
  }
  EXPECT_FLOAT_EQ(Plane(0).GetComponent<EngineSound>()->masterVolume, 0.5f);
}

// The control scheme chosen in the settings steers: the joystick, pitch and
// roll buttons, or the pointer's place (tilt); each is the HUD's "Joystick",
// which the flight school's steering lesson passes with.
TEST_F(GamePlaySceneTest, TheChosenControlSchemeSteersThePlane) {
  for (int scheme : {0, 1, 2}) {
    SCOPED_TRACE(scheme);
    Restart();
    engine->prefs.SetInt("streeingControl", scheme);
    Play(1, 0);
    SceneObject& steering = *world().FindByName("Joystick");
    EXPECT_EQ(steering.GetComponent<Joystick>() != nullptr, scheme == 2);
    PointerStick* tilt = steering.GetComponent<PointerStick>();
    EXPECT_EQ(tilt != nullptr, scheme == 0);
    if (scheme == 0) {
      tilt->Steer({0.5f, -1.5f});  // half right, and past the stop
      EXPECT_EQ(engine->input.stick(), glm::vec2(0.5f, -1.0f));
    }
    if (scheme == 1) {
      std::vector<std::string> buttons;
      for (SceneObject* child : steering.children())
        if (VirtualButton* b = child->GetComponent<VirtualButton>()) buttons.push_back(b->button);
      EXPECT_THAT(buttons, ::testing::ElementsAre("PitchUp", "PitchDown", "RollLeft", "RollRight"));
    }
    EXPECT_TRUE(logged.errors().empty());
  }
}

TEST_F(GamePlaySceneTest, TheHudHoldsWhatTheChaseAssistLooksUp) {
  Play(1, 1);  // a mission level: the tutorial hides the controls until their lessons
  SceneObject& hud = *world().FindByName("FlightCanvas");
  for (const auto& [name, tag] : {std::pair{"PlayerHealthbar", "PlayerHealthBar"},
                                  std::pair{"ChaseHealthBar", "ChaseTargetHealth"},
                                  std::pair{"chaseButton", "ChaseGameButton"}}) {
    ASSERT_NE(hud.Find(name), nullptr) << name;
    EXPECT_EQ(hud.Find(name)->tag(), tag);
  }
  for (const char* name : {"FireBool", "ChaseBool"})
    EXPECT_EQ(world().FindByName(name)->GetComponent<VirtualButton>()->button, name);
  EXPECT_NE(world().FindByName("Joystick")->GetComponent<Joystick>(), nullptr);
  // Every panel of the controller starts hidden.
  for (const Ref<SceneObject>& panel :
       {controller->PauseMenu, controller->gameoverMenu, controller->levelCompleteMenu,
        controller->levelObjMenu, controller->TutorialDialogue, controller->rateUS})
    EXPECT_FALSE(panel->activeSelf()) << panel->name();
  // Boost while the button is held.
  Button& boost = *world().FindByName("nitrousButton")->GetComponent<Button>();
  boost.PointerDown();
  EXPECT_EQ(Plane(1).GetComponent<AircraftController>()->m_MaxEnginePower, 500);
  boost.PointerUp();
  EXPECT_EQ(Plane(1).GetComponent<AircraftController>()->m_MaxEnginePower, 50);
}

TEST_F(GamePlaySceneTest, FuelDrainsOnlyWhereTheLevelSetsAFactor) {
  for (const auto& [level, drains] : {std::pair{0, false}, std::pair{4, true}}) {
    SCOPED_TRACE(level);
    Restart();
    Play(level, 0);
    Frames(60);
    ASSERT_NE(Fuel::Instance(), nullptr);
    EXPECT_EQ(Fuel::Instance()->FuelValue < 1, drains);
  }
}

// Twenty seconds of every level with the chase assist and the gun: nothing
// in any level's content reports a fault.
TEST_F(GamePlaySceneTest, EveryLevelFliesWithoutAFault) {
  for (int level = 0; level < 9; ++level) {
    SCOPED_TRACE(level);
    Restart();
    Play(level, level % 3);
    engine->input.SetButton("ChaseBool", true);
    Frames(1);
    engine->input.EndFrame();  // as the runner does after each frame: the press lasts one
    engine->input.SetButton("ChaseBool", false);
    engine->input.SetButton("FireBool", true);
    Frames(20 * 60);
    const auto errors = logged.errors();
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}

}  // namespace
}  // namespace contrail::testing
