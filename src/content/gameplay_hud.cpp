#include "content/flight_range_parts.h"
#include "content/gameplay_parts.h"
#include "content/widgets.h"
#include "data/pref_keys.h"
#include "level/follow_camera.h"
#include "level/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/kits/minimap.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/on_screen_controls.h"
#include "platform/ui/widgets.h"

namespace contrail::content {
namespace {

// The steering the settings chose, as one object "Joystick" that lessons and
// boarding views show and hide: the on-screen joystick, pitch and roll
// buttons at the bottom left, or the pointer's position (tilt).
void AddSteering(World& world, SceneObject& canvas) {
  SceneObject& steering = world.CreateObject("Joystick", &canvas);
  const int scheme =
      engine().prefs.GetInt(pref_keys::kSteeringControl, pref_keys::kSteeringControlDefault);
  if (scheme == 0) {
    steering.AddComponent<PointerStick>();
    return;
  }
  if (scheme != 1) {
    steering.AddComponent<Joystick>();
    return;
  }
  steering.AddComponent<WidgetRect>().At({0, 0}, {30, 30}, {270, 270});
  struct Arrow {
    const char* control;
    const char* caption;
    glm::vec2 anchor;
  };
  for (const Arrow& a : {Arrow{"PitchUp", "\u25B2", {0.5f, 1}}, Arrow{"PitchDown", "\u25BC", {0.5f, 0}},
                         Arrow{"RollLeft", "\u25C0", {0, 0.5f}}, Arrow{"RollRight", "\u25B6", {1, 0.5f}}}) {
    SceneObject& button = world.CreateObject(a.control, &steering);
    button.AddComponent<WidgetRect>().At(a.anchor, {0, 0}, {88, 88});
    button.AddComponent<VirtualButton>().button = a.control;
    AddLabel(world, "Label", button, a.caption).fontSize = kBodyText;
  }
}

}  // namespace

GamePlayHud AddGamePlayHud(World& world, GameManager& controller, FollowCamera& rig) {
  SceneObject& canvas = AddFlightHud(world);
  // Held while a pointer is down; the chase assist reads them by name.
  for (const char* control : {"FireBool", "ChaseBool"}) {
    SceneObject& object = world.CreateObject(control, &canvas);
    object.AddComponent<Image>();
    object.AddComponent<VirtualButton>().button = control;
    object.AddComponent<ControlShortcut>().control = control;
  }
  AddSteering(world, canvas);

  // Boost while held; the objective sequencer may hide and show it.
  Button& boost = AddButton(world, "nitrousButton", canvas, "Boost", [] {});
  boost.onPointerDown.AddListener(Call(rig, &FollowCamera::OnButtonDown));
  boost.onPointerUp.AddListener(Call(rig, &FollowCamera::OnButtonUP));
  ControlShortcut& boostKeys = boost.object().AddComponent<ControlShortcut>();
  boostKeys.control = "Boost";
  boostKeys.touchOnly = true;

  Button& pause = AddDispatchButton(world, "Pause", canvas, "II", controller);
  for (const char* control : {"FireBool", "ChaseBool", "Joystick"})
    controller.HudControls.emplace_back(canvas.Find(control));
  controller.HudControls.emplace_back(boost.object());
  controller.HudControls.emplace_back(pause.object());

  GamePlayHud hud;
  hud.textTime = AddLabel(world, "textTime", canvas, "00:00");
  hud.FuelSprite = AddImage(world, "FuelSprite", canvas, {0.95f, 0.75f, 0.2f, 1.0f});
  AddLabel(world, "Label", hud.FuelSprite->object(), "FUEL");
  hud.compass = world.CreateObject("Compass", &canvas).AddComponent<Compass>();
  return hud;
}

}  // namespace contrail::content
