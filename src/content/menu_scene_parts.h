#pragma once
// The screens of the menu scene, each a panel under the menu's canvas named
// after its screen; menu_scene.cpp puts them together.
namespace contrail {
class CharacterSelectionT20;
class MainUIHandler;
class SceneObject;
class World;
}  // namespace contrail

namespace contrail::content {

// "CharacterSelection": the plane carousel showing its models on `stage`.
CharacterSelectionT20& BuildPlaneCarousel(World& world, SceneObject& canvas, MainUIHandler& ui,
                                          SceneObject& stage);
// "SKINSELECTION": the skin carousel, showing the plane carousel's models.
SceneObject& BuildSkinCarousel(World& world, SceneObject& canvas, MainUIHandler& ui,
                               CharacterSelectionT20& planes);
// "LEVEL_SELECTION": the level grid.
SceneObject& BuildLevelGrid(World& world, SceneObject& canvas, MainUIHandler& ui);

}  // namespace contrail::content
