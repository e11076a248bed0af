// Level 6: the mountains again. A ring course swinging down the valley to a
// strip on its floor, which the plane must be landed on and stopped (the
// strip's rules: missions/start_landing.h). The strip does not end the level:
// the stop switches on the landing objects, and one of them, "Touchdown", is
// the last task's target — it removes itself a second later (DestroyIt),
// which completes the task.
#include "content/levels.h"
#include "content/mission_setup.h"
#include "content/planes.h"
#include "data/pref_keys.h"
#include "level/camera_rotate.h"
#include "level/cross_promotion_enable_disable.h"
#include "level/destroy_it.h"
#include "missions/start_landing.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace contrail::content {
namespace {

constexpr float kStripZ = 7600.0f;
constexpr float kStripLength = 900.0f;
constexpr float kStripWidth = 60.0f;  // the runway's
constexpr float kFloor = 60.0f;       // the valley floor's height
constexpr float kRunwayTop = 0.5f;    // above the floor

void BuildHighLanding(LevelContext& level) {
  AddLandscape(level, Landscape::Mountains);

  SceneObject& rings = AddGroup(level, "ValleyRings");
  // Off the line the plane starts on, so only a plane that is flown meets
  // them; the last lines up with the strip, lower than the start.
  AddRingCourse(level, rings,
                {{250.0f, kFloor + 90.0f, 1000.0f},
                 {400.0f, kFloor + 110.0f, 2000.0f},
                 {300.0f, kFloor + 100.0f, 3000.0f},
                 {100.0f, kFloor + 80.0f, 4000.0f},
                 {-50.0f, kFloor + 70.0f, 5000.0f},
                 {0.0f, kFloor + 60.0f, 6000.0f}});
  CloseGroup(level, rings, "Logic");

  SceneObject& landing = AddGroup(level, "Landing");
  SceneObject& touchdown = level.world.CreateObject("Touchdown", &landing);
  touchdown.AddComponent<DestroyIt>();
  touchdown.SetActive(false);
  CloseGroup(level, landing, "Logic");

  // The strip's volume: the runway and a few metres of air above it, so only
  // a plane that is down on it or just over it counts.
  constexpr float kOverStrip = 12.0f;
  SceneObject& strip = AddMarker(level, level.level, "LandingStrip",
                                 {0.0f, kFloor + kRunwayTop + kOverStrip / 2, kStripZ});
  BoxCollider& volume = strip.AddComponent<BoxCollider>();
  volume.isTrigger = true;
  volume.size = {kStripWidth, kOverStrip, kStripLength};
  strip.AddComponent<MeshRenderer>();
  StartLanding& onStrip = strip.AddComponent<StartLanding>();
  AddRunway(level, kStripZ, kStripLength);  // the strip as the player sees it

  // The plane rolled out on the strip, in the paint it was flown in.
  SceneObject& parked =
      AddMarker(level, level.level, "Plane", {0.0f, kFloor + 2.0f, kStripZ + 200.0f});
  parked.AddComponent<MeshRenderer>();
  const int chosen = engine().prefs.GetInt(pref_keys::kSelectedTruck);
  AddPlaneBody(parked, chosen, PlaneMaterial(chosen));
  parked.SetActive(false);
  SceneObject& cam = AddMarker(level, level.level, "LandingCam", {80.0f, kFloor + 25.0f, kStripZ});
  Camera& view = cam.AddComponent<Camera>();
  view.fieldOfView = 60.0f;
  view.depth = 1.0f;  // shown over the main camera while it is on
  cam.AddComponent<CameraRotate>();
  // The landing is watched without the flight controls over it.
  CrossPromotionEnableDisable& relay = cam.AddComponent<CrossPromotionEnableDisable>();
  const Ref<SceneObject> hud = level.hud;
  relay.onEnable.AddListener([hud] {
    if (SceneObject* h = hud.TryGet()) h->SetActive(false);
  });
  cam.SetActive(false);
  onStrip.LandingCam = cam;
  onStrip.Plane = parked;
  onStrip.PlaneThings = {cam, parked, touchdown};

  AddLevelFlow(level, {0.0f, kFloor + 55.0f, 0.0f}, 0.0f,
               {{"Weather has closed the passes. Follow the rings down the valley: they lead to "
                 "the emergency strip. The tank is nearly dry, so do not wander.",
                 &rings},
                {"The strip is ahead on the valley floor. Throttle back, put her down gently "
                 "on the wheels and brake to a stop on it.",
                 &landing}});
  AddFuelTank(level, 12.0f);
}

}  // namespace

const ShippedLevel kHighLanding{
    .title = "High Landing",
    .description =
        "The passes are closed and the tank is nearly dry. Follow the rings down the valley "
        "to the emergency strip.",
    .objective = "Fly 6 rings and land on the valley strip",
    .picture = "high_landing",
    .totalEnemies = 0,
    .maxInWaves = 0,
    .build = BuildHighLanding};

}  // namespace contrail::content
