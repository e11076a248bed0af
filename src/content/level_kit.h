#pragma once
// Building blocks of the shipped levels: the mission's own panel and buttons,
// start points, task groups, rings, targets on the ground, convoys, enemy
// fighters, fail zones and the fuel tank. Each level file puts them together.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "content/terrain.h"
#include "data/save_data.h"
#include "platform/assets/color.h"
#include "platform/core/handle.h"

namespace contrail {
class Button;
class Camera;
class Image;
class Material;
class SceneObject;
class TextLabel;
class World;
}  // namespace contrail

namespace contrail::content {

// What a level's builder is given: its root and record, and the scene's
// pieces its missions point at.
struct LevelContext {
  World& world;
  SceneObject& level;
  int index;
  const LevelModelT20& record;
  std::vector<Ref<SceneObject>> planes;  // the level controller's Vehicle
  SceneObject& hud;                      // "FlightCanvas", with the on-screen controls
  Image& fuelGauge;
  Ref<Camera> mainCamera;
  HeightField height;  // of the level's terrain
};

// A material of one colour, for the models a level makes.
std::shared_ptr<Material> Paint(const std::string& name, Color color);
// A child "Model" of `on`, a box of `size` centred on it, drawn in `paint`.
SceneObject& AddBoxModel(World& world, SceneObject& on, glm::vec3 size,
                         std::shared_ptr<Material> paint);

// The level's terrain and its scenery (scenery.h): adds them under the root
// and keeps its height field.
void AddLandscape(LevelContext& level, Landscape landscape);

// A flat runway along z centred on (0, z): one box, ground for the altitude
// read-out, its top 0.5 m above the flat ground around it, so a plane rolls on
// one smooth face rather than over the terrain's triangle edges.
SceneObject& AddRunway(LevelContext& level, float z, float length);

// The panel a mission types its objectives into, under the level's own
// "MissionCanvas": `panelName` with the label `labelName` and the OK button
// `okName` (hidden at start).
struct MissionPanel {
  Ref<SceneObject> panel;
  Ref<TextLabel> text;
  Ref<Button> ok;
};
SceneObject& MissionCanvas(LevelContext& level);
MissionPanel AddMissionPanel(LevelContext& level, const std::string& panelName,
                             const std::string& labelName, const std::string& okName);

// An empty object at a point, turned to a heading (degrees, 0 is +z).
SceneObject& AddMarker(LevelContext& level, SceneObject& parent, const std::string& name,
                       glm::vec3 at, float yawDegrees = 0);
// A point `above` metres over the ground at (x, z).
glm::vec3 OverGround(const LevelContext& level, float x, float z, float above);

// A task group, inactive until its task starts; close it with CloseGroup.
SceneObject& AddGroup(LevelContext& level, const std::string& name);
// Adds the completion marker as the last child, after the group's targets.
void CloseGroup(LevelContext& level, SceneObject& group, const std::string& marker);
// A group the game would refuse: it has no children, or its last child is not
// `marker`. Throws, naming the object, so the scene is never played.
void RequireMarkedGroup(const SceneObject& group, const std::string& marker);

// Something shot on the ground ("Enemy"): a solid box standing on the
// terrain, with hit points, a health bar and a map icon.
SceneObject& AddGroundTarget(LevelContext& level, SceneObject& parent, const std::string& name,
                             float x, float z, int hitPoints, glm::vec3 size);
// A vehicle driving `route` (x, z pairs on the terrain) at `speed`, looping.
SceneObject& AddVehicle(LevelContext& level, SceneObject& parent, const std::string& name,
                        const std::vector<glm::vec2>& route, float speed, int hitPoints);
// An enemy fighter of the given skill (0..1), flying on `yawDegrees`.
SceneObject& AddFighter(LevelContext& level, SceneObject& parent, const std::string& name,
                        glm::vec3 at, float yawDegrees, float skill);
// A drone flying straight and level, for practice and as a slow bomber.
SceneObject& AddDrone(LevelContext& level, SceneObject& parent, const std::string& name,
                      glm::vec3 at, float yawDegrees, float speed, int hitPoints);

// A course of rings under `group`, each shown when the one before is passed;
// the first is shown. Rings are 60 m across and face the camera.
void AddRingCourse(LevelContext& level, SceneObject& group, const std::vector<glm::vec3>& rings);

// A volume that fails the level when an enemy reaches it.
SceneObject& AddFailZone(LevelContext& level, const std::string& name, glm::vec3 centre,
                         glm::vec3 size);
// The level's fuel tank; a factor of 10 empties it in 180 s, 0 never.
void AddFuelTank(LevelContext& level, float drainFactor);

}  // namespace contrail::content
