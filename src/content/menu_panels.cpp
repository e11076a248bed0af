/*
 * Builds three pieces of menu interface under a parent the caller gives, and wires their buttons
 * to the objects that act on them. The settings panel and the wallet each carry their own
 * component, which is returned with its references filled in. The quit panel has no component of
 * its own: it reports to the MainMenu passed in and stores itself there. The settings panel does
 * not, so the caller must hand it to the main menu.
 */
#include "content/menu_panels.h"

#include <array>
#include <string>

#include "content/widgets.h"
#include "menu/main_menu.h"
#include "menu/settings_manager.h"
#include "menu/total_coins.h"
#include "menu/volume_settings.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/ui/widgets.h"

namespace contrail::content {
namespace {

// "MusicVolume" and "EffectsVolume", captioned with their volumes.
void AddVolumeButtons(World& world, SceneObject& panel) {
  VolumeSettings& volumes = panel.AddComponent<VolumeSettings>();
  // Sizes the button and returns the caption to be rewritten when the volume changes. It relies on
  // the caption being the button's first child.
  const auto label = [](Button& button) {
    Sized(button.object(), kButtonSize);
    return button.object().child(0).GetComponent<TextLabel>();
  };
  volumes.musicLabel = label(AddButton(world, "MusicVolume", panel, "Music: 100%",
                                       Call(volumes, &VolumeSettings::StepMusic)));
  volumes.effectsLabel = label(AddButton(world, "EffectsVolume", panel, "Effects: 100%",
                                         Call(volumes, &VolumeSettings::StepEffects)));
}

}  // namespace

SettingsManager& BuildSettingsPanel(World& world, SceneObject& parent) {
  SceneObject& panel = AddScreen(world, "SettingsMenu", parent, 600, false);
  panel.GetComponent<Backdrop>()->dimsBehind = true;  // shown over the main menu
  SettingsManager& settings = panel.AddComponent<SettingsManager>();
  settings.SettingsMenu = panel;
  AddTitle(world, panel, "Settings");
  // Each caption tells the present state and the press does the opposite, so "Sound: on" calls
  // TurnSoundOff. Neither button is hidden here.
  settings.SoundOff = AddButton(world, "SoundOff", panel, "Sound: on",
                                Call(settings, &SettingsManager::TurnSoundOff))
                          .object();
  settings.SoundOn = AddButton(world, "SoundOn", panel, "Sound: off",
                               Call(settings, &SettingsManager::TurnSoundOn))
                         .object();
  Sized(*settings.SoundOff, kButtonSize);
  Sized(*settings.SoundOn, kButtonSize);
  AddVolumeButtons(world, panel);

  AddText(world, "ControlsCaption", panel, "Flying controls", kBodyText);
  SceneObject& row = world.CreateObject("Schemes", &panel);
  // Three buttons of 176 take 528 of the 552, which leaves 24 for the two gaps.
  Sized(row, {552, kButtonSize.y});
  Arrange(row, LayoutKind::Row);
  const std::array<const char*, 3> schemes = {"Tilt", "Buttons", "Stick"};
  // Pointers to the manager's own fields, so the loop below can fill tick1 to tick3 by index.
  const std::array<Ref<SceneObject>*, 3> ticks = {&settings.tick1, &settings.tick2,
                                                  &settings.tick3};
  for (int i = 0; i < 3; ++i) {
    // ChangeController receives 0 to 2, while the tick objects are named from 1 to 3.
    Button& scheme = AddButton(world, "ChangeController", row, schemes[i],
                               Call(settings, &SettingsManager::ChangeController, i));
    Sized(scheme.object(), {176, kButtonSize.y});
    // The caption keeps clear of the tick at the button's right end.
    WidgetRect& caption = scheme.object().Find("Label")->AddComponent<WidgetRect>();
    caption.Fill();
    // With the rect stretched over the button, the negative width is an inset: 176 - 44 leaves
    // 132. Moving the centre 16 to the left then makes the caption run from 6 to 138.
    caption.size = {-44, 0};
    caption.position = {-16, 0};
    Image& tick = AddImage(world, "tick" + std::to_string(i + 1), scheme.object(),
                           Color{0.35f, 0.9f, 0.4f, 1});
    tick.object().AddComponent<WidgetRect>().At({1, 0.5f}, {-10, 0}, {24, 24});
    *ticks[i] = tick.object();
  }
  // Two lines' height at 1.3 times the font size, as the hint is too long for one line at this
  // width.
  Sized(AddText(world, "ControlsHint", panel,
                "Tilt flies where the pointer is; Buttons and Stick are on the screen",
                kSmallText, 552)
            .object(),
        {552, 2 * 1.3f * kSmallText});
  // The menu scene finds this button by the name "OnBack" for its back key and throws if it is
  // absent, so rename both together.
  Sized(AddButton(world, "OnBack", panel, "Back", Call(settings, &SettingsManager::OnBack)).object(),
        kButtonSize);
  return settings;
}

TotalCoins& BuildCoinWallet(World& world, SceneObject& parent) {
  SceneObject& wallet = world.CreateObject("TotalCoins", &parent);
  // The zero width is only a start: fitToContent lets the row take its width from the icon and the
  // number.
  Sized(wallet, {0, 40});
  Arrange(wallet, LayoutKind::Row, 10).fitToContent = true;
  Image& coin = AddImage(world, "coinIcon", wallet);
  coin.sprite = engine().resources.Load<Sprite>("UI/Coin");
  Sized(coin.object(), {36, 36});
  TotalCoins& coins = wallet.AddComponent<TotalCoins>();
  coins.coinsTxt = AddText(world, "coinsTxt", wallet, "0", 30);
  coins.coinsTxt->bold = true;
  return coins;
}

SceneObject& BuildExitMenu(World& world, SceneObject& parent, MainMenu& mainMenu) {
  SceneObject& panel = AddScreen(world, "ExitMenu", parent, 480, false);
  panel.GetComponent<Backdrop>()->dimsBehind = true;
  AddText(world, "Question", panel, "Leave the game?", kBodyText);
  SceneObject& row = world.CreateObject("Answers", &panel);
  Sized(row, {0, kButtonSize.y});
  Arrange(row, LayoutKind::Row).fitToContent = true;
  // The back key's route looks up "Answers/DontQuit", so the row's name and the button's name are
  // both part of that path.
  Sized(AddDispatchButton(world, "DontQuit", row, "No", mainMenu).object(), {200, kButtonSize.y});
  Sized(AddDispatchButton(world, "YesQuit", row, "Yes", mainMenu).object(), {200, kButtonSize.y});
  mainMenu.ExitMenu = panel;
  return panel;
}

}  // namespace contrail::content
