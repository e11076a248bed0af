/*
 * Turns a level builder's short calls into scene objects with colliders, hit points, models and
 * markers. A builder calls AddLandscape first, since it sets the height field that OverGround and
 * AddRunway read. Each task then goes AddGroup, its targets or rings, CloseGroup; the enemy makers
 * pass their object through Enlist, which hangs it in the group with a health bar and map icon.
 * The closing marker has to stay the group's last child, and RequireMarkedGroup throws if it is
 * not.
 */
#include "content/level_kit.h"

#include <stdexcept>

#include "content/flight_range_parts.h"
#include "content/scenery.h"
#include "content/widgets.h"
#include "level/coins.h"
#include "level/fail_trigger.h"
#include "level/fuel.h"
#include "level/showhealth.h"
#include "missions/ring_trigger.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/kits/ai_plane.h"
#include "platform/kits/damage.h"
#include "platform/kits/ground_vehicle.h"
#include "platform/kits/minimap.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/ui/widgets.h"

namespace contrail::content {
namespace {

constexpr float kRingSize = 60.0f;
constexpr float kRingDepth = 4.0f;
constexpr float kRingModelSize = 21.6f;  // across the outside of Models/Ring

// One paint for every ring of every course.
std::shared_ptr<Material> RingMaterial() {
  // Made on the first call and kept for the whole run, so changing this material's colour would
  // recolour the rings of later levels too.
  static const std::shared_ptr<Material> paint = Paint("Ring", {1.0f, 0.75f, 0.1f, 1.0f});
  return paint;
}

// A unit box, the shape of everything on the ground that is shot at.
std::shared_ptr<const Mesh> BoxMesh() {
  static const std::shared_ptr<const Mesh> box = [] {
    auto made = std::make_shared<Mesh>();
    made->name = "TargetBox";
    // The bits of i choose the corner: bit 0 is x, bit 1 is y, bit 2 is z. So i = 5 gives (0.5,
    // -0.5, 0.5). The indices below rely on this numbering.
    for (int i = 0; i < 8; ++i)
      made->vertices.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    // Two triangles a face, in the order -z, +z, -y, +y, -x, +x, each wound counter-clockwise seen
    // from outside. Keep that winding if the corners are renumbered, or faces will point inwards.
    made->indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                     2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    return std::shared_ptr<const Mesh>(std::move(made));
  }();
  return box;
}

// One paint for every ground target and vehicle.
std::shared_ptr<Material> TargetPaint() {
  static const std::shared_ptr<Material> paint = Paint("GroundTarget", {0.45f, 0.42f, 0.3f, 1.0f});
  return paint;
}

}  // namespace

// Makes a new material on every call, even for a name used before; callers that want to share one
// must keep it, as the static paints above do.
std::shared_ptr<Material> Paint(const std::string& name, Color color) {
  auto made = std::make_shared<Material>(name);
  made->color = color;
  return made;
}

SceneObject& AddBoxModel(World& world, SceneObject& on, glm::vec3 size,
                         std::shared_ptr<Material> paint) {
  SceneObject& model = world.CreateObject("Model", &on);
  // The scale goes on a child, not on `on` itself, so a collider sized in metres and the other
  // children of `on`, such as the health bar, are not stretched with the box.
  model.transform().localScale = size;
  model.AddComponent<MeshFilter>().sharedMesh = BoxMesh();
  model.AddComponent<MeshRenderer>().material = std::move(paint);
  return model;
}

namespace {

// The object's path from its root, for error lines.
std::string PathOf(const SceneObject& object) {
  std::string path = object.name();
  for (const SceneObject* up = object.parent(); up; up = up->parent())
    path = up->name() + "/" + path;
  return path;
}

// A bar over the target that shows its hit points, facing the camera, on a
// canvas of its own that marks the target on the screen.
void AddHealthBar(World& world, SceneObject& target, float above) {
  SceneObject& canvas = world.CreateObject("Canvas", &target);
  canvas.AddComponent<Canvas>();
  Image& bar = AddImage(world, "Healthbar", canvas, {0.9f, 0.2f, 0.2f, 1.0f});
  bar.transform().localPosition = {0.0f, above, 0.0f};
  WorldMarker& over = bar.object().AddComponent<WorldMarker>();
  over.target = target;
  over.arrow = false;
  target.AddComponent<Showhealth>().Healthbar = bar;
}

// The last step for every enemy. It becomes a child of the group here, so this has to happen
// before CloseGroup adds the marker.
SceneObject& Enlist(SceneObject& enemy, SceneObject& parent, float barHeight) {
  enemy.SetParent(&parent);
  enemy.AddComponent<MapItem>();
  enemy.AddComponent<MeshRenderer>();
  AddHealthBar(enemy.world(), enemy, barHeight);
  return enemy;
}

}  // namespace

// Replaces the context's height field, so anything placed with OverGround before this call would
// stand on the wrong ground. It is set before AddScenery, which is given the same context.
void AddLandscape(LevelContext& level, Landscape landscape) {
  AddTerrain(level.world, level.level, landscape);
  level.height = HeightOf(landscape);
  AddScenery(level, landscape);
}

SceneObject& AddRunway(LevelContext& level, float z, float length) {
  // The height is read once, at the middle of the strip, so the ground has to be flat along the
  // whole length.
  SceneObject& runway = AddMarker(level, level.level, "Runway", {0.0f, level.height(0, z), z});
  BoxCollider& strip = runway.AddComponent<BoxCollider>();
  // The box is centred on the ground, so its thickness of 1 puts the top 0.5 up. The High Landing
  // level keeps that 0.5 as a constant of its own; change both together.
  strip.size = {60.0f, 1.0f, length};
  strip.isGround = true;
  runway.AddComponent<MeshRenderer>();
  return runway;
}

SceneObject& MissionCanvas(LevelContext& level) {
  // Found by name on later calls, so a level's panels, buttons and labels share one canvas however
  // often this is called.
  if (SceneObject* canvas = level.level.Find("MissionCanvas")) return *canvas;
  SceneObject& canvas = level.world.CreateObject("MissionCanvas", &level.level);
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<Coins>();  // where a coin count would show; it keeps none
  return canvas;
}

MissionPanel AddMissionPanel(LevelContext& level, const std::string& panelName,
                             const std::string& labelName, const std::string& okName) {
  SceneObject& panel = AddPanel(level.world, panelName, &MissionCanvas(level), false);
  MissionPanel made;
  made.panel = panel;
  made.text = AddLabel(level.world, labelName, panel, "");
  // The empty handler is a placeholder: the caller adds what OK does through `ok->onClick`.
  made.ok = AddButton(level.world, okName, panel, "OK", [] {});
  return made;
}

SceneObject& AddMarker(LevelContext& level, SceneObject& parent, const std::string& name,
                       glm::vec3 at, float yawDegrees) {
  SceneObject& marker = level.world.CreateObject(name, &parent);
  // `at` is relative to the parent, so it is a point in the level only while the parent sits
  // unmoved at the origin.
  marker.transform().localPosition = at;
  marker.transform().SetLocalEulerAngles({0.0f, yawDegrees, 0.0f});
  return marker;
}

glm::vec3 OverGround(const LevelContext& level, float x, float z, float above) {
  return {x, level.height(x, z) + above, z};
}

SceneObject& AddGroup(LevelContext& level, const std::string& name) {
  SceneObject& group = level.world.CreateObject(name, &level.level);
  group.SetActive(false);
  return group;
}

// The marker is created last and checked at once. Adding anything to the group afterwards would
// take the last place from it, and this check would not run again.
void CloseGroup(LevelContext& level, SceneObject& group, const std::string& marker) {
  level.world.CreateObject(marker, &group);
  RequireMarkedGroup(group, marker);
}

void RequireMarkedGroup(const SceneObject& group, const std::string& marker) {
  // Tested first because the line below asks for child(childCount() - 1), which would be index -1
  // in an empty group.
  if (group.childCount() == 0)
    throw std::runtime_error(PathOf(group) + ": a task group needs its targets and a \"" + marker +
                             "\" marker, and has no children");
  if (group.child(group.childCount() - 1).name() != marker)
    throw std::runtime_error(PathOf(group) + ": a task group's last child must be \"" + marker +
                             "\"");
}

SceneObject& AddGroundTarget(LevelContext& level, SceneObject& parent, const std::string& name,
                             float x, float z, int hitPoints, glm::vec3 size) {
  SceneObject& target = level.world.CreateObject(name);
  target.SetTag("Enemy");
  // The box is centred on the object, so half its height sets it on the terrain: a radar 14 high
  // has its centre 7 up.
  target.transform().localPosition = OverGround(level, x, z, size.y / 2);
  target.AddComponent<BoxCollider>().size = size;
  target.AddComponent<DamageManager>().hitPoints = hitPoints;
  AddBoxModel(level.world, target, size, TargetPaint());
  return Enlist(target, parent, size.y);
}

SceneObject& AddVehicle(LevelContext& level, SceneObject& parent, const std::string& name,
                        const std::vector<glm::vec2>& route, float speed, int hitPoints) {
  SceneObject& vehicle = level.world.CreateObject(name);
  vehicle.SetTag("Enemy");
  // `route` needs at least one point, as front() on an empty vector is undefined. The y of each
  // pair is the level's z, and 2.0 is half the 4 m box, so the vehicle stands on the ground. The
  // first waypoint is this same spot.
  const glm::vec3 start = OverGround(level, route.front().x, route.front().y, 2.0f);
  vehicle.transform().localPosition = start;
  vehicle.AddComponent<BoxCollider>().size = {4.0f, 4.0f, 9.0f};
  AddBoxModel(level.world, vehicle, {4.0f, 4.0f, 9.0f}, TargetPaint());
  vehicle.AddComponent<DamageManager>().hitPoints = hitPoints;
  GroundVehicle& drive = vehicle.AddComponent<GroundVehicle>();
  drive.speed = speed;
  drive.loop = true;
  Enlist(vehicle, parent, 5.0f);
  // Outside the vehicle's group, so the route never holds a task open.
  SceneObject& path = level.world.CreateObject(name + "Route", &level.level);
  for (const glm::vec2& point : route)
    drive.waypoints.push_back(
        AddMarker(level, path, "Waypoint", OverGround(level, point.x, point.y, 2.0f)));
  return vehicle;
}

SceneObject& AddFighter(LevelContext& level, SceneObject& parent, const std::string& name,
                        glm::vec3 at, float yawDegrees, float skill) {
  return Enlist(AddAiPlane(level.world, name, at, yawDegrees, skill), parent, 4.0f);
}

SceneObject& AddDrone(LevelContext& level, SceneObject& parent, const std::string& name,
                      glm::vec3 at, float yawDegrees, float speed, int hitPoints) {
  SceneObject& drone = AddTargetDrone(level.world, name, at, yawDegrees, speed);
  // Replaces the hit points on the DamageManager that AddTargetDrone has already put on the drone;
  // it must be there, since the pointer is used directly.
  drone.GetComponent<DamageManager>()->hitPoints = hitPoints;
  return Enlist(drone, parent, 4.0f);
}

// Links the rings into a chain in the order given: each pass sets NextRing on the trigger of the
// ring before. Only the first ring is left active, and the last one's NextRing is not set. An
// empty list adds nothing.
void AddRingCourse(LevelContext& level, SceneObject& group, const std::vector<glm::vec3>& rings) {
  RingTrigger* previous = nullptr;
  for (std::size_t i = 0; i < rings.size(); ++i) {
    SceneObject& ring = AddMarker(level, group, "Ring", rings[i]);
    BoxCollider& volume = ring.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = {kRingSize, kRingSize, kRingDepth};
    // The 20 m ring model, drawn at the trigger's size.
    SceneObject& model = level.world.CreateObject("Model", &ring);
    // 60 / 21.6 is about 2.78, so the outside of the model meets the edges of the 60 m trigger.
    model.transform().localScale = glm::vec3(kRingSize / kRingModelSize);
    model.AddComponent<MeshFilter>().sharedMesh = engine().resources.Load<Mesh>("Models/Ring");
    model.AddComponent<MeshRenderer>().material = RingMaterial();
    RingTrigger& trigger = ring.AddComponent<RingTrigger>();
    SceneObject& canvas = level.world.CreateObject("Canvas", &ring);
    canvas.AddComponent<Canvas>();
    AddImage(level.world, "Indicator", canvas, {0.3f, 0.9f, 1.0f, 1.0f})
        .object()
        .AddComponent<WorldMarker>()
        .target = ring;
    trigger.Canvas = canvas;
    ring.AddComponent<MapItem>();
    if (previous) previous->NextRing = ring;
    if (i > 0) ring.SetActive(false);
    previous = &trigger;
  }
}

SceneObject& AddFailZone(LevelContext& level, const std::string& name, glm::vec3 centre,
                         glm::vec3 size) {
  SceneObject& zone = AddMarker(level, level.level, name, centre);
  // A trigger, so planes pass through it instead of hitting it. `centre` is the middle: 200 high
  // at y = 440 covers 340 to 540.
  BoxCollider& volume = zone.AddComponent<BoxCollider>();
  volume.isTrigger = true;
  volume.size = size;
  zone.AddComponent<failTrigger>();
  return zone;
}

void AddFuelTank(LevelContext& level, float drainFactor) {
  Fuel& fuel = level.world.CreateObject("FuelTank", &level.level).AddComponent<Fuel>();
  fuel.FuelSprite = level.fuelGauge;
  // FinalRpm carries the drain factor, whatever its name says. Time to empty is 1800 / factor
  // seconds: 8 gives 225 s and 12 gives 150 s, while 0 never drains.
  fuel.FinalRpm = drainFactor;
}

}  // namespace contrail::content
