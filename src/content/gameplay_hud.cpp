#include <string>

#include "content/flight_range_parts.h"
#include "content/gameplay_parts.h"
#include "content/widgets.h"
#include "level/follow_camera.h"
#include "level/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/kits/minimap.h"
#include "platform/ui/widgets.h"

namespace contrail::content {
namespace {

// A touch button that holds the virtual control of its own name while the
// pointer is down, as the chase assist reads "FireBool" and "ChaseBool".
Button& AddVirtualButton(World& world, const std::string& name, SceneObject& parent,
                         std::string caption) {
  Button& button = AddButton(world, name, parent, std::move(caption), [] {});
  button.onPointerDown.AddListener([name] { engine().input.SetButton(name, true); });
  button.onPointerUp.AddListener([name] { engine().input.SetButton(name, false); });
  return button;
}

}  // namespace

GamePlayHud AddGamePlayHud(World& world, GameManager& controller, FollowCamera& rig) {
  SceneObject& canvas = AddFlightHud(world);
  AddVirtualButton(world, "FireBool", canvas, "Fire");
  AddVirtualButton(world, "ChaseBool", canvas, "Chase");

  // Boost while held; the objective sequencer may hide and show it.
  Button& boost = AddButton(world, "nitrousButton", canvas, "Boost", [] {});
  boost.onPointerDown.AddListener(Call(rig, &FollowCamera::OnButtonDown));
  boost.onPointerUp.AddListener(Call(rig, &FollowCamera::OnButtonUP));

  AddDispatchButton(world, "Pause", canvas, "II", controller);

  GamePlayHud hud;
  hud.textTime = AddLabel(world, "textTime", canvas, "00:00");
  hud.FuelSprite = AddImage(world, "FuelSprite", canvas, {0.95f, 0.75f, 0.2f, 1.0f});
  hud.compass = world.CreateObject("Compass", &canvas).AddComponent<Compass>();
  return hud;
}

}  // namespace contrail::content
