#include <cmath>
#include <cstddef>
#include <string>

#include "content/flight_range_parts.h"
#include "content/gameplay_parts.h"
#include "content/initial_save.h"
#include "content/planes.h"
#include "level/mini_map_current_car_target.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/aircraft.h"
#include "platform/kits/damage.h"
#include "platform/kits/minimap.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_filter.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "platform/services/audio.h"

namespace contrail::content {
namespace {

// Where every level starts until its mission places the plane: in the air
// over the runway's end, heading down the range (+z).
constexpr glm::vec3 kStart{0.0f, 300.0f, 0.0f};

// The hangar's stats, shown as bars in the menu, set how a plane flies:
// health its hit points, stamina its agility, stamina recovery how fast the
// engine answers the throttle.
void ApplyStats(SceneObject& plane, const CharacterModelT20& stats) {
  plane.GetComponent<DamageManager>()->hitPoints =
      static_cast<int>(std::lround(200 * stats.health));
  AircraftController& controller = *plane.GetComponent<AircraftController>();
  controller.m_RollEffect = 0.5f + stats.stamina;
  controller.m_PitchEffect = 0.5f + stats.stamina;
  controller.m_ThrottleChangeSpeed = stats.staminaRecovery;
}

}  // namespace

std::vector<Ref<SceneObject>> AddPlayerPlanes(World& world, Minimap& minimap, Compass& compass) {
  SceneObject& vehicle = world.CreateObject("Vehicle");
  const std::vector<CharacterModelT20> stats = InitialSave().data.characterModelT20;
  std::vector<Ref<SceneObject>> planes;
  for (std::size_t i = 0; i < kPlaneNames.size(); ++i) {
    SceneObject& plane = AddPlayerPlane(world, kStart);
    plane.SetName(kPlaneNames[i]);
    plane.SetParent(&vehicle);
    plane.SetActive(false);
    if (i < stats.size()) ApplyStats(plane, stats[i]);

    // Drawn with the material the menu's skins paint, so the chosen skin flies.
    SceneObject& body = *plane.Find("Body");
    body.GetComponent<MeshRenderer>()->material = PlaneMaterial(static_cast<int>(i));
    if (MeshFilter* shape = body.GetComponent<MeshFilter>())
      shape->sharedMesh = engine().resources.Load<Mesh>(PlaneModelPath(static_cast<int>(i)));
    SceneObject& nose = world.CreateObject("NoseCapsule", &body);
    nose.transform().localPosition = {0.0f, 0.0f, 4.0f};
    CapsuleCollider& capsule = nose.AddComponent<CapsuleCollider>();
    capsule.radius = 0.8f;
    capsule.height = 3.0f;
    capsule.direction = 2;

    MiniMapCurrentCarTarget& onMap = plane.AddComponent<MiniMapCurrentCarTarget>();
    onMap.miniMap = minimap;
    onMap.compass = compass;
    planes.push_back(plane);
  }
  return planes;
}

}  // namespace contrail::content
