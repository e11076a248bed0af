// Level 0: flight school over the training field, the tutorial's seven
// lessons: engine, joystick, rings, chase (against balloons), fire, a
// moving drone and a ground target. The hangar at the field is the base
// whose health bar the lessons show.
#include <string>

#include "content/level_kit.h"
#include "content/levels.h"
#include "content/widgets.h"
#include "level/collider_test.h"
#include "level/demo.h"
#include "level/generic_coroutine.h"
#include "level/swing_object.h"
#include "missions/tutorial_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/damage.h"
#include "platform/physics/physics.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/on_screen_controls.h"
#include "platform/ui/widgets.h"

namespace contrail::content {
namespace {

// Copied whole into the manager's `tutorials` below. The texts name what the builder places, such
// as balloons, a drone and a tank, so a change to the targets or their order needs a change here
// too.
const std::vector<std::string> kLessons = {
    "Welcome to flight school. Your engine is cut: press the engine button to start it.",
    "Good. Now the joystick: push it to bank and climb, then let go and she levels out.",
    "Fly through the rings ahead. Each one you pass lights up the next.",
    "Balloons over the field. Press Chase: the autopilot turns you toward the nearest target.",
    "Now hold Fire. The gun aims itself at whatever sits inside your sights. Pop every balloon.",
    "A target drone is crossing the field. Chase it down and shoot it.",
    "Last lesson: the practice tank by the runway. Destroy it and you have your wings.",
};

// A lesson's hand, on the control it points at, so it shows with it.
Image& AddPointer(World& world, SceneObject& control, const std::string& name) {
  // The hand is a child of the control but has its own active flag, cleared here, so showing the
  // control does not bring up the hand until the hand itself is switched on.
  Image& hand = AddImage(world, name, control, {1.0f, 0.85f, 0.3f, 1.0f});
  hand.object().SetActive(false);
  return hand;
}

// Builds the field, then wires everything to one tutorialManager on the level's root: HUD controls
// first, then panels, then a task group for each lesson that has targets. The manager gets
// references to all of these, and the controls' events call back into it.
void BuildFlightSchool(LevelContext& level) {
  World& world = level.world;
  AddLandscape(level, Landscape::TrainingField);
  tutorialManager& t = level.level.AddComponent<tutorialManager>();
  level.level.AddComponent<Demo>();
  t.Planes = level.planes;
  t.PlayerPos = AddMarker(level, level.level, "PlayerPos", {0.0f, 320.0f, 0.0f});

  // The HUD's controls, which the lessons show one at a time.
  SceneObject& hud = level.hud;
  // These three must exist on the HUD under exactly these names: the code below goes straight
  // through the references to reach their components.
  t.JoyStick = hud.Find("Joystick");
  t.ChaseButton = hud.Find("ChaseBool");
  t.fireButton = hud.Find("FireBool");
  t.AllButtons = {t.JoyStick, t.ChaseButton, t.fireButton, hud.Find("nitrousButton"),
                  hud.Find("Pause")};
  // The steering lesson passes by moving and letting go of whatever steers.
  if (Joystick* stick = t.JoyStick->GetComponent<Joystick>()) {
    // This stick reports moving and letting go as separate events, so each gets its own handler.
    stick->onMove.AddListener(Call(t, &tutorialManager::joymove));
    stick->onPointerUp.AddListener(Call(t, &tutorialManager::joypointerup));
  } else if (PointerStick* tilt = t.JoyStick->GetComponent<PointerStick>()) {
    // Here onMove feeds both handlers, so a single move counts as steering and as letting go.
    // joymove is added first, the order in which the lesson expects the two.
    tilt->onMove.AddListener(Call(t, &tutorialManager::joymove));
    tilt->onMove.AddListener(Call(t, &tutorialManager::joypointerup));
  }
  // Buttons placed under the stick count as steering as well: pressing is the move, releasing is
  // the letting go. This runs whichever kind of stick was found above.
  for (SceneObject* child : t.JoyStick->children())
    if (VirtualButton* button = child->GetComponent<VirtualButton>()) {
      button->onPointerDown.AddListener(Call(t, &tutorialManager::joymove));
      button->onPointerUp.AddListener(Call(t, &tutorialManager::joypointerup));
    }
  // Chase and fire both report on release rather than on press, so the manager hears of them once
  // the button is let go.
  t.ChaseButton->GetComponent<VirtualButton>()->onPointerUp.AddListener(
      Call(t, &tutorialManager::CahseUp));
  t.fireButton->GetComponent<VirtualButton>()->onPointerUp.AddListener(
      Call(t, &tutorialManager::firepointerup));

  SceneObject& canvas = MissionCanvas(level);
  // The engine button sits on the mission canvas, not the HUD, so it is not among AllButtons. It
  // starts hidden, and a click or its "Ignition" shortcut is how the player reaches it.
  t.ignationButton =
      AddButton(world, "ignationButton", canvas, "Engine", Call(t, &tutorialManager::IgnitePlane))
          .object();
  t.ignationButton->AddComponent<ControlShortcut>().control = "Ignition";
  t.ignationButton->SetActive(false);
  t.PointerHandV = AddPointer(world, *t.JoyStick, "PointerHandV").object();
  t.PointerHandH = AddPointer(world, *t.JoyStick, "PointerHandH").object();
  t.ChaseButPointer = AddPointer(world, *t.ChaseButton, "ChaseButPointer").object();
  t.fireButPointer = AddPointer(world, *t.fireButton, "fireButPointer").object();

  // AddMissionPanel gives the OK button a handler that does nothing; the real one is the listener
  // added here. The objective panel below is wired the same way, with its own OK.
  const MissionPanel lesson =
      AddMissionPanel(level, "tutorialPanel", "tutorialtext", "okeytutorial");
  t.tutorialPanel = lesson.panel;
  t.tutorialtext = lesson.text;
  lesson.ok->onClick.AddListener(Call(t, &tutorialManager::okeytutorial));
  t.tutorials = kLessons;
  const MissionPanel objective = AddMissionPanel(level, "ObjectivePanel", "ObjText", "okeyObj");
  t.ObjectivePanel = objective.panel;
  t.ObjText = objective.text;
  objective.ok->onClick.AddListener(Call(t, &tutorialManager::okeyObj));
  t.ObjString = {"Flight school: follow the instructor's lessons."};
  // The first hint fades by itself after a while.
  SceneObject& hint =
      AddLabel(world, "Hint", canvas, "Lessons pause the game: read, then OK.").object();
  hint.AddComponent<GenericCoroutine>();

  SceneObject& rings = AddGroup(level, "Rings");
  // Where the plane flies on from its start with the stick left alone.
  AddRingCourse(level, rings, {{0, 330, 2600}, {0, 335, 3400}, {0, 340, 4200}});
  CloseGroup(level, rings, "Logic");
  // Each group is handed over only after CloseGroup has checked its marker, so the manager never
  // receives a group that breaks the rule.
  t.Rings = rings;

  SceneObject& balloons = AddGroup(level, "TutorialEnemy");
  // Three balloons in a row across the course, at x = -120, 0 and 120. With a speed of 0 they hang
  // where they are placed.
  for (int k = 0; k < 3; ++k) {
    SceneObject& balloon =
        AddDrone(level, balloons, "Balloon",
                 {-120.0f + 120.0f * static_cast<float>(k), 340.0f, 7000.0f}, 0.0f, 0.0f, 30);
    if (k == 1) balloon.AddComponent<SwingObject>();  // a loose one, drifting on the wind
  }
  CloseGroup(level, balloons, "Logic");
  t.TutorialEnemy = balloons;

  SceneObject& drone = AddGroup(level, "MovingPlaneTarget");
  // Heading 0 is +z, so 270 sends the drone across the course instead of along it.
  AddDrone(level, drone, "TargetDrone", {600.0f, 360.0f, 9000.0f}, 270.0f, 25.0f, 60);
  CloseGroup(level, drone, "Logic");
  t.MovingPlaneTarget = drone;

  SceneObject& ground = AddGroup(level, "GroundTarget");
  AddGroundTarget(level, ground, "PracticeTank", 120.0f, 9800.0f, 60, {6, 4, 9});
  CloseGroup(level, ground, "Logic");
  t.GroundTarget = ground;

  // The marker is the box's centre, so it is raised by half the box's height, 16 / 2 = 8, to stand
  // on the ground.
  SceneObject& base = AddMarker(level, level.level, "Base", OverGround(level, -150, 400, 8));
  base.AddComponent<BoxCollider>().size = {40, 16, 60};
  base.AddComponent<DamageManager>().hitPoints = 100;
  base.AddComponent<ColliderTest>();  // a plane that flies into the hangar is logged
  t.Base = base;
  // The label is a child of the bar, so the two are shown and hidden together.
  t.BaseHBar = AddImage(world, "BaseHBar", canvas, {0.3f, 0.6f, 1.0f, 1.0f});
  AddLabel(world, "Label", t.BaseHBar->object(), "BASE");
  AddFuelTank(level, 0.0f);
}

}  // namespace

// Three balloons, one drone and one tank make 5; the balloons are the largest group, hence 3.
// Rings are not counted.
const ShippedLevel kFlightSchool{
    .title = "Flight School",
    .description =
        "Seven lessons over the training field: engine, stick, rings, chase, gun, a moving "
        "drone and a ground target.",
    .objective = "Finish all seven lessons",
    .picture = "flight_school",
    .totalEnemies = 5,
    .maxInWaves = 3,
    .build = BuildFlightSchool};

}  // namespace contrail::content
