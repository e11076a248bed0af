#pragma once
// The cross-promotion pieces of the scenes: the object that fetches the
// bundle (made in the splash scene, kept for the whole game) and the button
// that shows its pictures (on the menu's main panel).
namespace contrail {
class SceneObject;
class World;
}  // namespace contrail

namespace contrail::content {

// "CrossPromotion" with CPPluginInitializer and UpdateManager, `redownload`
// bound to DeleteAndRedownload; store and picture order from the settings
// store_type and load_in_sequence.
void BuildCrossPromotion(World& world);
// `panel`/adButton (Button, pressed: CPPlugin::OpenURL) with its picture
// adImage (RawImage); the root "CPPlugin" drives it, and `panel` shows and
// hides it as it is shown and hidden. Returns the button.
SceneObject& BuildPromotionButton(World& world, SceneObject& panel);

}  // namespace contrail::content
