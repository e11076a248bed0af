/*
 * Builds the menu scene that the menu tests share: a save with nine levels and three planes,
 * panels and components wired by hand, and the models, textures and pictures they load. Boot keeps
 * a fixed order: AddResources fills the resource store from the fixture's fields, the scene
 * builder then takes in the save and links the components, and one frame lets them start. Fields
 * such as save, planeModels and startScreen therefore have to be set before Boot. The remaining
 * methods read the result back from the panels, the carousel and the log.
 */
#include "menu/menu_scene_fixture.h"

#include <algorithm>

#include "data/game_data_handler.h"
#include "data/game_manager_t20.h"
#include "data/sound_manager.h"
#include "menu/level_button_handler.h"
#include "menu/mat_handler.h"
#include "platform/core/scene_object.h"
#include "platform/services/audio.h"

namespace contrail::testing {

// The samples are sampleRate / 20 zeros, a twentieth of a second of silence for one channel. The
// name is what tests look for in the log, as in "sound: Click".
std::shared_ptr<const AudioClip> TestClip(std::string name) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.samples.resize(clip.sampleRate / 20);
  return std::make_shared<const AudioClip>(std::move(clip));
}

SoundManager& AddTestSoundManager(World& w) {
  SceneObject& object = w.CreateObject("SoundManager");
  SoundManager& sound = object.AddComponent<SoundManager>();
  sound.background2D = w.CreateObject("background2D", &object).AddComponent<AudioSource>();
  sound.background2D->music = true;
  sound.gameplayAsource = w.CreateObject("gameplayAsource", &object).AddComponent<AudioSource>();
  sound.bgSound = TestClip("MenuTheme");
  sound.buttonClick = TestClip("Click");
  sound.Extraclip = TestClip("LevelMenuTheme");
  sound.effects.lowFuel = TestClip("LowFuel");
  sound.effects.pullUp = TestClip("PullUp");
  return sound;
}

GameData MenuSave() {
  GameData game;
  for (int i = 0; i < 9; ++i) {
    LevelModelT20 level;
    level.levelTitle = "L" + std::to_string(i);
    level.levelDescription = "D" + std::to_string(i);
    level.imageLink = "Pic" + std::to_string(i);
    level.locked = i != 0;
    game.data.levelModel.push_back(level);
  }
  for (int i = 0; i < 3; ++i) {
    CharacterModelT20 plane;
    // The four stats differ within a plane, so a bar filled from the wrong one is noticed: plane 1
    // has 0.2, 0.4, 0.1 and 0.6. The largest of all, 0.3 * 3 = 0.9, stays below a full bar.
    plane.health = 0.1f * static_cast<float>(i + 1);
    plane.stamina = 0.2f * static_cast<float>(i + 1);
    plane.healthRecovery = 0.05f * static_cast<float>(i + 1);
    plane.staminaRecovery = 0.3f * static_cast<float>(i + 1);
    game.data.characterModelT20.push_back(plane);
  }
  // Planes 0, 1 and 2 get 2, 5 and 1 skins; on the last, next wraps straight back to skin 0.
  game.data.characterSkinT20 = {{std::vector<CharacterModel>(2)},
                                {std::vector<CharacterModel>(5)},
                                {std::vector<CharacterModel>(1)}};
  return game;
}

void MenuSceneTest::RegisterScenes(SceneRegistry& scenes) {
  scenes.Register("Menu", 1, [this](World& w) { BuildMenu(w); });
  scenes.Register("GamePlay", 2, [](World& w) { w.CreateObject("GamePlayRoot"); });
}

void MenuSceneTest::BuildMenu(World& w) {
  SceneObject& data = w.CreateObject("GameManager");
  data.AddComponent<GameDataHandler>().gameData = save;
  data.AddComponent<GameManagerT20>();
  AddTestSoundManager(w);
  // The stage is not under the canvas, so switching a panel off does not by itself hide the planes
  // on it; the carousel has to do that.
  stage = w.CreateObject("Stage");

  SceneObject& canvas = w.CreateObject("Canvas");
  MainUIHandler& handler = canvas.AddComponent<MainUIHandler>();
  handler.onStartUIScreen = startScreen;
  menu = handler;
  // Enters a panel twice: in panels for the tests to read, and in mainUIModel for the handler to
  // search. The order of the calls is the order of that list.
  const auto panel = [&](UIScreens screen, const char* name) -> SceneObject& {
    SceneObject& made = w.CreateObject(name, &canvas);
    panels[screen] = made;
    handler.mainUIModel.push_back({made, screen});
    return made;
  };
  panel(UIScreens::MAIN_MENU, "MainPanel");
  panel(UIScreens::CHAPTER_SELECTION, "ChapterPanel");

  SceneObject& levels = panel(UIScreens::LEVEL_SELECTION, "LevelPanel");
  // Switched off before the component is added, so that it does not sit on an active panel while
  // its fields are still empty.
  levels.SetActive(false);
  LevelUIHandler& levelGrid = levels.AddComponent<LevelUIHandler>();
  gridContainer = w.CreateObject("Grid", &levels);
  levelGrid.parentForAllLevels = gridContainer;
  grid = levelGrid;

  SceneObject& planes = panel(UIScreens::CharacterSelection, "PlanePanel");
  planes.SetActive(false);
  CharacterSelectionT20& planeCarousel = planes.AddComponent<CharacterSelectionT20>();
  planeCarousel.parentObj = stage;
  planeSelectButton = w.CreateObject("Select", &planes);
  planeCarousel.selectButton = planeSelectButton;
  planeCarousel.healthFillImage = w.CreateObject("Health", &planes).AddComponent<Image>();
  planeCarousel.staminaFillImage = w.CreateObject("Stamina", &planes).AddComponent<Image>();
  planeCarousel.healthRecoveryFillImage =
      w.CreateObject("HealthRecovery", &planes).AddComponent<Image>();
  planeCarousel.staminaRecoveryFillImage =
      w.CreateObject("StaminaRecovery", &planes).AddComponent<Image>();
  carousel = planeCarousel;

  SceneObject& skinPanel = panel(UIScreens::SKINSELECTION, "SkinPanel");
  skinPanel.SetActive(false);
  SkinSelection& skinCarousel = skinPanel.AddComponent<SkinSelection>();
  // The skin screen works on the carousel's models, so the carousel must have made them before
  // there is a plane to show.
  skinCarousel.characterSelectionT20 = planeCarousel;
  skinSelectButton = w.CreateObject("Select", &skinPanel);
  skinCarousel.selectButton = skinSelectButton;
  skins = skinCarousel;

  panel(UIScreens::GUN_SELECTION, "GunPanel");
  panel(UIScreens::LOADING, "LoadingPanel");
  panel(UIScreens::EXIT, "ExitPanel");
}

void MenuSceneTest::AddResources() {
  Resources& resources = engine->resources;
  // Emptied so that materials[i] belongs to plane i after a second Boot too.
  materials.clear();
  for (int i = 0; i < planeModels; ++i) {
    // The template and the materials list share this one object, so a test can see there what was
    // done to a model's material.
    auto material = std::make_shared<Material>("Jet" + std::to_string(i));
    if (emissive) material->EnableKeyword("_EMISSION");
    materials.push_back(material);
    resources.Add("Shop/Characters/Jet" + std::to_string(i),
                  Template{"Jet" + std::to_string(i), [material](SceneObject& root) {
                             // A place and turn other than zero make it visible whether the
                             // carousel resets its copies.
                             root.transform().localPosition = {4, 5, 6};
                             root.transform().SetLocalEulerAngles({10, 20, 30});
                             root.AddComponent<MatHandler>().MyMaterials = material;
                           }});
  }
  // Textures follow the save, not planeModels: the standard save gives 2 + 5 + 1 = 8 of them.
  for (std::size_t plane = 0; plane < save.data.characterSkinT20.size(); ++plane)
    for (std::size_t skin = 0; skin < save.data.characterSkinT20[plane].skinModel.size(); ++skin) {
      const std::string path =
          SkinSelection::TexturePath(static_cast<int>(plane), static_cast<int>(skin));
      Texture texture;
      texture.name = path;
      resources.Add(path, std::move(texture));
    }
  if (withLevelTemplate) {
    resources.Add(std::string(LevelUIHandler::kTemplatePath),
                  Template{"LevelButton", [](SceneObject& root) {
                             World& w = root.world();
                             LevelButtonHandler& button = root.AddComponent<LevelButtonHandler>();
                             button.levelName =
                                 w.CreateObject("Title", &root).AddComponent<TextLabel>();
                             button.description =
                                 w.CreateObject("Description", &root).AddComponent<TextLabel>();
                             button.lockedImage = w.CreateObject("Lock", &root);
                             button.button = w.CreateObject("Button", &root).AddComponent<Button>();
                             button.levelIcon = w.CreateObject("Icon", &root).AddComponent<Image>();
                             button.colorLocked = {0.3f, 0.3f, 0.3f, 1};
                             button.normalLocked = {1, 1, 1, 1};
                           }});
  }
  for (const LevelModelT20& level : save.data.levelModel) {
    // A level named in missingPictures keeps its imageLink but gets no sprite under that name.
    if (std::ranges::count(missingPictures, level.imageLink)) continue;
    Sprite picture;
    picture.name = level.imageLink;
    resources.Add(LevelButtonHandler::kPictureFolder + level.imageLink, std::move(picture));
  }
}

void MenuSceneTest::Boot() {
  AddResources();
  // A failed ASSERT returns from this helper alone; the test that called Boot carries on.
  ASSERT_TRUE(world().BootScene("Menu"));
  Frames(1);
}

GameManagerT20& MenuSceneTest::Selection() { return *GameManagerT20::Instance(); }

std::vector<UIScreens> MenuSceneTest::ShownScreens() const {
  std::vector<UIScreens> shown;
  for (const auto& [screen, panel] : panels)
    if (panel && panel->activeSelf()) shown.push_back(screen);
  return shown;
}

std::vector<int> MenuSceneTest::ShownPlanes() const {
  std::vector<int> shown;
  // Before the first Boot there is no carousel, and so no plane on show.
  if (!carousel) return shown;
  for (std::size_t i = 0; i < carousel->characters.size(); ++i)
    if (carousel->characters[i] && carousel->characters[i]->activeSelf())
      shown.push_back(static_cast<int>(i));
  return shown;
}

// Keeps the log's order and drops the other channels: "audio: paused" does not begin with "ad: ".
// None of the four prefixes begins another, so a line is added at most once.
std::vector<std::string> MenuSceneTest::Effects() const {
  std::vector<std::string> effects;
  for (const std::string& line : logged.lines())
    for (const char* channel : {"ad: ", "sound: ", "url: ", "music: "})
      if (line.starts_with(channel)) effects.push_back(line);
  return effects;
}

}  // namespace contrail::testing
