// Level 6: the mountains again. A ring course down the valley to a strip on
// its floor. The strip does not end the level: touching down switches on the
// landing objects, and one of them, "Touchdown", is the last task's target —
// it removes itself a second later (DestroyIt), which completes the task.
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
constexpr float kFloor = 60.0f;  // the valley floor's height

}  // namespace

void BuildHighLanding(LevelContext& level) {
  AddLandscape(level, Landscape::Mountains);

  SceneObject& rings = AddGroup(level, "ValleyRings");
  std::vector<glm::vec3> course;
  for (int i = 0; i < 6; ++i) course.push_back({0.0f, kFloor + 60.0f, 1000.0f + 1000.0f * i});
  AddRingCourse(level, rings, course);
  CloseGroup(level, rings, "Logic");

  SceneObject& landing = AddGroup(level, "Landing");
  SceneObject& touchdown = level.world.CreateObject("Touchdown", &landing);
  touchdown.AddComponent<DestroyIt>();
  touchdown.SetActive(false);
  CloseGroup(level, landing, "Logic");

  // The strip's volume: the runway and the 100 m of air above it, so a plane
  // that comes in low over it, as the rings lead it, touches down.
  SceneObject& strip =
      AddMarker(level, level.level, "LandingStrip", {0.0f, kFloor + 50.0f, kStripZ});
  BoxCollider& volume = strip.AddComponent<BoxCollider>();
  volume.isTrigger = true;
  volume.size = {120.0f, 100.0f, 900.0f};
  strip.AddComponent<MeshRenderer>();
  StartLanding& onStrip = strip.AddComponent<StartLanding>();
  AddRunway(level, kStripZ, 900.0f);  // the strip as the player sees it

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
                {"The strip is ahead on the valley floor. Bring her down onto it.", &landing}});
  AddFuelTank(level, 12.0f);
}

}  // namespace contrail::content
