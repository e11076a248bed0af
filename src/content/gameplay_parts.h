#pragma once
// Pieces of the "GamePlay" scene, one file each: the HUD, the level
// controller's panels, the player planes and the level roots. The scene
// builder (gameplay_scene.cpp) wires them to the level controller.
#include <vector>

#include "platform/core/handle.h"

namespace contrail {
class Button;
class Camera;
class Compass;
class FollowCamera;
class GameManager;
class Image;
class Minimap;
class SceneObject;
class TextLabel;
class World;
}  // namespace contrail

namespace contrail::content {

// What the HUD holds that other objects point at.
struct GamePlayHud {
  Ref<TextLabel> textTime;  // the mission timer's label
  Ref<Image> FuelSprite;    // the fuel gauge
  Ref<Compass> compass;
};

// "FlightCanvas": health bars and chase button (tagged for the chase assist),
// "FireBool", "ChaseBool", "nitrousButton" (boost, held), "Pause", the timer
// label, the fuel gauge and the compass.
GamePlayHud AddGamePlayHud(World& world, GameManager& controller, FollowCamera& rig);

// "LevelCanvas" with the controller's panels, all hidden, their labels and
// buttons; sets the controller's panel and label fields.
void AddLevelPanels(World& world, GameManager& controller);

// "Vehicle" with one inactive plane per plane record, in record order.
std::vector<Ref<SceneObject>> AddPlayerPlanes(World& world, Minimap& minimap, Compass& compass);

// What the levels' missions point at in the rest of the scene.
struct LevelPieces {
  std::vector<Ref<SceneObject>> planes;  // the level controller's Vehicle
  Ref<SceneObject> hud;                  // "FlightCanvas" with the on-screen controls
  Ref<Image> fuelGauge;
  Ref<Camera> mainCamera;
};

// "Levels" with one inactive root per level record, in record order, each
// built by its level's builder (levels.h).
std::vector<Ref<SceneObject>> AddLevelRoots(World& world, const LevelPieces& pieces);

}  // namespace contrail::content
