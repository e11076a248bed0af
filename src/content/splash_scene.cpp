/*
 * Builds the first scene: a title on a canvas, the preferences, the script that names "Menu" as
 * the next level, the sound manager, the game manager and the cross promotion.
 */
#include "content/cross_promotion.h"
#include "content/initial_save.h"
#include "content/scenes.h"
#include "content/sound_manager_object.h"
#include "data/all_prefrences.h"
#include "data/game_data_handler.h"
#include "data/game_manager_t20.h"
#include "data/splash_script.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"

namespace contrail::content {

void BuildSplash(World& world) {
  SceneObject& canvas = world.CreateObject("SplashCanvas");
  canvas.AddComponent<Canvas>();
  world.CreateObject("SplashTitle", &canvas).AddComponent<TextLabel>().text = "Contrail";

  world.CreateObject("AllPrefrences").AddComponent<AllPrefrences>();
  world.CreateObject("SplashScript").AddComponent<SplashScript>().levelName = "Menu";
  BuildSoundManager(world);

  // Kept for the whole game: the manager marks its object to survive.
  SceneObject& manager = world.CreateObject("GameManager");
  // The save data sits on the manager's own object, so it survives along with it. It is filled in
  // before the manager component is added.
  manager.AddComponent<GameDataHandler>().gameData = InitialSave();
  manager.AddComponent<GameManagerT20>();

  BuildCrossPromotion(world);
}

}  // namespace contrail::content
