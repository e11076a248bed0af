// The menu scene: main menu, plane and skin carousels, level grid and loading
// screen, one panel at a time under the screen switcher.
#include <cmath>
#include <glm/trigonometric.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "content/cross_promotion.h"
#include "content/menu_panels.h"
#include "content/menu_scene_parts.h"
#include "content/scenes.h"
#include "content/sound_manager_object.h"
#include "content/widgets.h"
#include "menu/ads_helper.h"
#include "menu/character_selection_t20.h"
#include "menu/main_menu.h"
#include "menu/main_ui_handler.h"
#include "menu/menu_back_key.h"
#include "menu/settings_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/math/look_rotation.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"

namespace contrail::content {
namespace {

SceneObject& BuildMainPanel(World& world, SceneObject& canvas, MainUIHandler& ui,
                            MainMenu& mainMenu, ADSHelper& ads) {
  SceneObject& panel = AddScreen(world, "MAIN_MENU", canvas, 440);
  AddTitle(world, panel, "Contrail").fontSize = 52;
  BuildCoinWallet(world, panel);
  Sized(AddButton(world, "Play", panel, "Play", Call(ui, &MainUIHandler::Play)).object(),
        kButtonSize);
  // Opened the classic way, by the button's name.
  Sized(AddDispatchButton(world, "Settings", panel, "Settings", mainMenu).object(), kButtonSize);
  Sized(AddButton(world, "RateUS", panel, "Rate us", Call(ui, &MainUIHandler::RateUS)).object(),
        kButtonSize);
  Sized(AddButton(world, "MoreGame", panel, "More games", Call(ui, &MainUIHandler::MoreGame))
            .object(),
        kButtonSize);
  Sized(AddButton(world, "ShowRewarded", panel, "Watch a video",
                  Call(ads, &ADSHelper::ShowRewarded))
            .object(),
        kButtonSize);
  Sized(BuildPromotionButton(world, panel), {kButtonSize.x, 80});
  return panel;
}

// The back key on `panel` presses its own back button, so the two cannot
// drift apart; a press the button refuses does nothing.
MenuBackKey::Route PressBackButton(SceneObject& panel, std::string_view name) {
  SceneObject* found = panel.Find(name);
  Button* button = found ? found->GetComponent<Button>() : nullptr;
  if (!button) throw std::logic_error(panel.name() + " has no back button " + std::string(name));
  return {panel, [back = Ref<Button>(*button)] {
            if (Button* live = back.TryGet()) live->Press();
          }};
}

SceneObject& BuildLoadingPanel(World& world, SceneObject& canvas) {
  SceneObject& panel = AddScreen(world, "LOADING", canvas, 400, false);
  AddText(world, "LoadingText", panel, "Loading...", kTitleText).bold = true;
  return panel;
}

}  // namespace

namespace {

// The hangar camera looks over the landscape the menus stand in.
constexpr glm::vec3 kEye{6.0f, 12.0f, -24.0f};
constexpr glm::vec3 kLookAt{-20.0f, 43.0f, 200.0f};
// The stage the carousels show the plane models on stands in the camera's
// view right of the centred panels (camera right, up, forward, in metres),
// far enough for a plane to fit in the strip beside them, turned about the
// vertical from the camera's heading so the plane shows its nose and a wing.
constexpr glm::vec3 kStageInView{12.0f, -4.0f, 34.0f};
constexpr float kStageTurn = 235.0f;  // degrees

Transform& AddHangarCamera(World& world) {
  SceneObject& eye = world.CreateObject("HangarCamera");
  eye.SetTag(std::string(Camera::kMainTag));
  eye.transform().localPosition = kEye;
  if (auto facing = LookRotation(kLookAt - kEye, {0.0f, 1.0f, 0.0f}))
    eye.transform().localRotation = *facing;
  eye.AddComponent<Camera>().fieldOfView = 50.0f;
  return eye.transform();
}

void PlaceStage(SceneObject& stage, const Transform& eye) {
  stage.transform().localPosition = eye.TransformPoint(kStageInView);
  const glm::vec3 heading = eye.forward();
  const float yaw = glm::degrees(std::atan2(heading.x, heading.z));
  stage.transform().SetLocalEulerAngles({0.0f, yaw + kStageTurn, 0.0f});
}

}  // namespace

void BuildMenu(World& world) {
  BuildSoundManager(world);
  SceneObject& canvas = world.CreateObject("MenuCanvas");
  canvas.AddComponent<Canvas>();
  SceneObject& stage = world.CreateObject("parentObj");
  SceneObject& garage = world.CreateObject("GarageScene");
  PlaceStage(stage, AddHangarCamera(world));

  MainUIHandler& ui = world.CreateObject("MainUIHandler").AddComponent<MainUIHandler>();
  MainMenu& mainMenu = world.CreateObject("MainMenu").AddComponent<MainMenu>();
  ADSHelper& ads = world.CreateObject("ADSHelper").AddComponent<ADSHelper>();

  SceneObject& mainPanel = BuildMainPanel(world, canvas, ui, mainMenu, ads);
  CharacterSelectionT20& planes = BuildPlaneCarousel(world, canvas, ui, stage);
  SceneObject& skinPanel = BuildSkinCarousel(world, canvas, ui, planes);
  SceneObject& levelPanel = BuildLevelGrid(world, canvas, ui);
  SceneObject& loadingPanel = BuildLoadingPanel(world, canvas);
  ui.mainUIModel = {{mainPanel, UIScreens::MAIN_MENU},
                    {planes.object(), UIScreens::CharacterSelection},
                    {skinPanel, UIScreens::SKINSELECTION},
                    {levelPanel, UIScreens::LEVEL_SELECTION},
                    {loadingPanel, UIScreens::LOADING}};
  ui.onStartUIScreen = UIScreens::MAIN_MENU;

  // The classic main menu runs only the settings button and the quit panel
  // here; its play and garage buttons belong to the classic menu scene, and
  // the screen switcher starts the music.
  mainMenu.standalone = false;
  mainMenu.MainMenuParent = mainPanel;
  mainMenu.carSelection = planes.object();
  mainMenu.GarageScene = garage;
  SceneObject& settingsPanel = BuildSettingsPanel(world, canvas).object();
  mainMenu.SettingsMenu = settingsPanel;
  SceneObject& exitPanel = BuildExitMenu(world, canvas, mainMenu);

  // The quit panel belongs over the main buttons only; elsewhere the back key
  // steps back one screen, and on the loading screen it does nothing.
  world.CreateObject("MenuBackKey").AddComponent<MenuBackKey>().routes = {
      PressBackButton(exitPanel, "Answers/DontQuit"),
      PressBackButton(settingsPanel, "OnBack"),
      {mainPanel, Call(mainMenu, &MainMenu::OnBackKey)},
      PressBackButton(planes.object(), "robotSelectionBack"),
      PressBackButton(skinPanel, "bikeSelection_Back"),
      PressBackButton(levelPanel, "Header/Buttons/levelSelection_OnBackClick"),
  };
}

}  // namespace contrail::content
