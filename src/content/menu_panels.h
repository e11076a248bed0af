#pragma once
// Panels both menu scenes carry: the settings panel, the coin wallet and the
// quit confirmation.
namespace contrail {
class MainMenu;
class SceneObject;
class SettingsManager;
class TotalCoins;
class World;
}  // namespace contrail

namespace contrail::content {

// "SettingsMenu", hidden until a "Settings" button opens it: SoundOff,
// SoundOn, three "ChangeController" buttons with tick1..tick3, OnBack.
SettingsManager& BuildSettingsPanel(World& world, SceneObject& parent);
// "TotalCoins" with its label "coinsTxt".
TotalCoins& BuildCoinWallet(World& world, SceneObject& parent);
// "ExitMenu", hidden, made the main menu's ExitMenu: "DontQuit" and "YesQuit" go
// to its dispatch.
SceneObject& BuildExitMenu(World& world, SceneObject& parent, MainMenu& mainMenu);

}  // namespace contrail::content
