#include "content/menu_panels.h"

#include <array>
#include <string>

#include "content/widgets.h"
#include "menu/main_menu.h"
#include "menu/settings_manager.h"
#include "menu/total_coins.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace contrail::content {

SettingsManager& BuildSettingsPanel(World& world, SceneObject& parent) {
  SceneObject& panel = AddPanel(world, "SettingsMenu", &parent, false);
  SettingsManager& settings = panel.AddComponent<SettingsManager>();
  settings.SettingsMenu = panel;
  AddLabel(world, "Title", panel, "Settings");
  settings.SoundOff = AddButton(world, "SoundOff", panel, "Sound: on",
                                Call(settings, &SettingsManager::TurnSoundOff))
                          .object();
  settings.SoundOn = AddButton(world, "SoundOn", panel, "Sound: off",
                               Call(settings, &SettingsManager::TurnSoundOn))
                         .object();

  const std::array<const char*, 3> schemes = {"Tilt", "Buttons", "Stick"};
  const std::array<Ref<SceneObject>*, 3> ticks = {&settings.tick1, &settings.tick2,
                                                  &settings.tick3};
  for (int i = 0; i < 3; ++i) {
    Button& scheme = AddButton(world, "ChangeController", panel, schemes[i],
                               Call(settings, &SettingsManager::ChangeController, i));
    *ticks[i] = AddImage(world, "tick" + std::to_string(i + 1), scheme.object()).object();
  }
  AddButton(world, "OnBack", panel, "Back", Call(settings, &SettingsManager::OnBack));
  return settings;
}

TotalCoins& BuildCoinWallet(World& world, SceneObject& parent) {
  SceneObject& wallet = world.CreateObject("TotalCoins", &parent);
  TotalCoins& coins = wallet.AddComponent<TotalCoins>();
  coins.coinsTxt = AddLabel(world, "coinsTxt", wallet, "0");
  return coins;
}

SceneObject& BuildExitMenu(World& world, SceneObject& parent, MainMenu& mainMenu) {
  SceneObject& panel = AddPanel(world, "ExitMenu", &parent, false);
  AddLabel(world, "Question", panel, "Leave the game?");
  AddDispatchButton(world, "DontQuit", panel, "No", mainMenu);
  AddDispatchButton(world, "YesQuit", panel, "Yes", mainMenu);
  mainMenu.ExitMenu = panel;
  return panel;
}

}  // namespace contrail::content
