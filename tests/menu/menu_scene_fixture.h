#pragma once
// A menu scene made in code: the save owner and selection manager, a sound
// manager, and the screen switcher with a panel per screen, three of them
// carrying the plane carousel, the skin carousel and the level grid. The
// resources behind them (plane models, skin textures, the level button and
// its pictures) are registered by Boot from the fields a test may change.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/game_manager_t20.h"
#include "data/save_data.h"
#include "data/sound_manager.h"
#include "menu/character_selection_t20.h"
#include "menu/level_ui_handler.h"
#include "menu/main_ui_handler.h"
#include "menu/skin_selection.h"
#include "platform/assets/assets.h"
#include "platform/render/material.h"
#include "platform/ui/widgets.h"
#include "support/engine_test.h"

namespace contrail::testing {

// A short silent clip; its name is what the log reports.
std::shared_ptr<const AudioClip> TestClip(std::string name);

// The sound manager of a test scene: music "MenuTheme", click "Click",
// level-menu music "LevelMenuTheme", effects "LowFuel" and "PullUp".
SoundManager& AddTestSoundManager(World& world);

// Nine levels ("L0".. with pictures "Pic0"..), only the first open; three
// planes with distinct stats and two, five and one skins.
GameData MenuSave();

// Restarting keeps the data folder; StartOver also forgets what the last run
// stored and logged, for tests that try one case after another.
class MenuEngineTest : public EngineTest {
 protected:
  void StartOver() {
    Restart();
    engine->prefs.DeleteAll();
    logged.clear();
  }
};

class MenuSceneTest : public MenuEngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override;

  // Registers the resources, loads "Menu" and runs its first frame.
  void Boot();

  GameManagerT20& Selection();
  std::vector<UIScreens> ShownScreens() const;
  // Indices of the model copies on show.
  std::vector<int> ShownPlanes() const;
  // What the player would see and hear happen, in order: the "ad", "sound",
  // "url" and "music" lines.
  std::vector<std::string> Effects() const;

  // The scene's contents, changed by a test before Boot.
  GameData save = MenuSave();
  UIScreens startScreen = UIScreens::MAIN_MENU;
  int planeModels = 3;
  bool withLevelTemplate = true;
  bool emissive = false;  // the plane materials draw emission
  std::vector<std::string> missingPictures{"Pic8"};

  // One per plane model, shared by its copies.
  std::vector<std::shared_ptr<Material>> materials;

  // What the scene made.
  Ref<MainUIHandler> menu;
  Ref<CharacterSelectionT20> carousel;
  Ref<SkinSelection> skins;
  Ref<LevelUIHandler> grid;
  std::map<UIScreens, Ref<SceneObject>> panels;
  Ref<SceneObject> stage;
  Ref<SceneObject> gridContainer;
  Ref<SceneObject> planeSelectButton;
  Ref<SceneObject> skinSelectButton;

 private:
  void BuildMenu(World& w);
  void AddResources();
};

}  // namespace contrail::testing
