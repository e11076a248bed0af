#include <string>

#include "combat/battle_sounds.h"
#include "content/gameplay_parts.h"
#include "content/scenes.h"
#include "content/sound_manager_object.h"
#include "level/desktop_keys.h"
#include "level/follow_camera.h"
#include "level/game_manager.h"
#include "level/timming.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/minimap.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"

namespace contrail::content {
namespace {

// The rig and its one camera, the main camera of the level.
FollowCamera& AddCameraRig(World& world) {
  SceneObject& rigObject = world.CreateObject("CameraRig");
  FollowCamera& rig = rigObject.AddComponent<FollowCamera>();
  SceneObject& camera = world.CreateObject("MainCamera", &rigObject);
  camera.SetTag(std::string(Camera::kMainTag));
  camera.AddComponent<Camera>();
  rig.cameras = {camera};
  return rig;
}

}  // namespace

// The level controller's type runs first at creation: it activates the chosen
// level and plane, whose components are then created inside that step.
void BuildGamePlay(World& world) {
  BuildSoundManager(world);
  world.CreateObject("BattleSounds").AddComponent<BattleSounds>();
  SceneObject& controllerObject = world.CreateObject("LevelController");
  GameManager& controller = controllerObject.AddComponent<GameManager>();
  FollowCamera& rig = AddCameraRig(world);
  const GamePlayHud hud = AddGamePlayHud(world, controller, rig);
  AddLevelPanels(world, controller);
  DesktopKeys& keys = controllerObject.AddComponent<DesktopKeys>();
  keys.manager = controller;

  Minimap& minimap = world.CreateObject("MiniMap").AddComponent<Minimap>();
  controller.Vehicle = AddPlayerPlanes(world, minimap, *hud.compass);
  rig.MultiTargets = controller.Vehicle;
  controller.Levels =
      AddLevelRoots(world, {controller.Vehicle, hud.textTime->object().parent(), hud.FuelSprite,
                            rig.cameras.front()->GetComponent<Camera>()});

  timming& timer = world.CreateObject("timming").AddComponent<timming>();
  timer.textTime = hud.textTime;
  timer.count = 0;
}

}  // namespace contrail::content
