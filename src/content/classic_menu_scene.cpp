// The classic menus: a main menu whose buttons pass their names to one
// dispatch, a plane-choice panel over the garage, and the level menu whose
// lock pictures follow the levels played.
#include <cstddef>
#include <string>
#include <vector>

#include "content/initial_save.h"
#include "content/menu_panels.h"
#include "content/scenes.h"
#include "content/sound_manager_object.h"
#include "content/widgets.h"
#include "menu/load_scene.h"
#include "menu/lvl_manager.h"
#include "menu/main_menu.h"
#include "menu/settings_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"

namespace contrail::content {
namespace {

SceneObject& BuildMainButtons(World& world, SceneObject& canvas, MainMenu& mainMenu,
                              LoadScene& loader) {
  SceneObject& panel = AddPanel(world, "MainMenuParent", &canvas);
  AddLabel(world, "Title", panel, "Contrail");
  BuildCoinWallet(world, panel);
  AddDispatchButton(world, "Play", panel, "Play", mainMenu);
  AddDispatchButton(world, "Settings", panel, "Settings", mainMenu);
  AddDispatchButton(world, "RateUs", panel, "Rate us", mainMenu);
  AddDispatchButton(world, "More", panel, "More games", mainMenu);
  AddButton(world, "LoadNextScene", panel, "Hangar", Call(loader, &LoadScene::LoadNextScene));
  return panel;
}

// The plane choice; its "ToLevels" button goes on to the level menu.
SceneObject& BuildPlaneChoice(World& world, SceneObject& canvas, MainMenu& mainMenu,
                              SceneObject& levelMenu) {
  SceneObject& panel = AddPanel(world, "carSelection", &canvas, false);
  AddLabel(world, "Title", panel, "Choose your plane");
  AddButton(world, "ToLevels", panel, "Missions",
            [choice = Ref<SceneObject>(panel), levels = Ref<SceneObject>(levelMenu)] {
              if (choice) choice->SetActive(false);
              if (levels) levels->SetActive(true);
            });
  AddDispatchButton(world, "BackToMain", panel, "Back", mainMenu);
  return panel;
}

// One "LevelSelected" button per level (the K-th is level K), each with its
// "LevelLock" picture, and the menu's named buttons.
SceneObject& BuildLevelMenu(World& world, SceneObject& canvas, LVLManager& levels) {
  SceneObject& panel = AddPanel(world, "levelSelectioMenu", &canvas, false);
  AddLabel(world, "Title", panel, "Missions");
  const Resources& resources = engine().resources;
  const std::shared_ptr<const Sprite> lock = resources.Load<Sprite>("UI/Lock");
  const std::vector<LevelModelT20> shipped = InitialSave().data.levelModel;
  for (std::size_t i = 0; i < shipped.size(); ++i) {
    Button& button = AddButton(world, "LevelSelected", panel, shipped[i].levelTitle,
                               Call(levels, &LVLManager::LevelSelected, static_cast<int>(i)));
    button.object().GetComponent<Image>()->sprite =
        resources.Load<Sprite>("UI/LevelImages/" + shipped[i].imageLink);
    Image& lockImage = AddImage(world, "LevelLock", button.object());
    lockImage.sprite = lock;
    levels.LevelLock.push_back(lockImage.object());
  }
  for (const char* name : {"previous", "next", "Settings", "More", "Back"})
    AddDispatchButton(world, name, panel, name, levels);
  return panel;
}

}  // namespace

void BuildClassicMenu(World& world) {
  BuildSoundManager(world);
  SceneObject& canvas = world.CreateObject("ClassicMenuCanvas");
  canvas.AddComponent<Canvas>();
  SceneObject& garage = world.CreateObject("GarageScene");
  world.CreateObject("Hangar", &garage);

  // The level menu first, so that the main menu's music is the one left playing.
  LVLManager& levels = world.CreateObject("LVLManager").AddComponent<LVLManager>();
  MainMenu& mainMenu = world.CreateObject("MainMenu").AddComponent<MainMenu>();
  LoadScene& loader = world.CreateObject("LoadScene").AddComponent<LoadScene>();

  mainMenu.MainMenuParent = BuildMainButtons(world, canvas, mainMenu, loader);
  SceneObject& levelMenu = BuildLevelMenu(world, canvas, levels);
  SceneObject& planeChoice = BuildPlaneChoice(world, canvas, mainMenu, levelMenu);
  mainMenu.carSelection = planeChoice;
  mainMenu.GarageScene = garage;
  levels.levelSelectioMenu = levelMenu;
  levels.CarSelectionMenu = planeChoice;
  levels.loadingImg = AddImage(world, "loadingImg", canvas).object();
  AddLabel(world, "LoadingText", levels.loadingImg.get(), "Loading...");

  SceneObject& settings = BuildSettingsPanel(world, canvas).object();
  mainMenu.SettingsMenu = settings;
  levels.SettingsBg = settings;
  BuildExitMenu(world, canvas, mainMenu);
}

}  // namespace contrail::content
