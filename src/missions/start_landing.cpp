/*
 * Judges a landing in stages, checked at every physics step. A nose entering the strip sets over_;
 * the step at which the wheels meet the runway either fails the level or sets touchedDown_;
 * rolling to a stop then sets landing_. That last flag is final until the next first frame: it
 * shuts off the trigger and physics handling and starts the camera work in OnFrame.
 */
#include "missions/start_landing.h"

#include <algorithm>
#include <string>

#include "level/game_manager.h"
#include "missions/nose_collider.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/aircraft.h"
#include "platform/math/look_rotation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace contrail {
namespace {

// The nose sits two levels below the plane's root; a nose placed higher
// stands for the highest object it has.
SceneObject& PlaneOf(SceneObject& nose) {
  SceneObject* plane = nose.parent() ? nose.parent() : &nose;
  return plane->parent() ? *plane->parent() : *plane;
}

}  // namespace

void StartLanding::OnFirstFrame() {
  landing_ = false;
  touchedDown_ = false;
}

void StartLanding::OnTriggerEnter(Collider& other) {
  if (landing_ || !IsNoseCollider(other.object().name())) return;
  over_ = PlaneOf(other.object());
  touchedDown_ = false;
  sinkRate_ = 0;
}

void StartLanding::OnTriggerExit(Collider& other) {
  if (landing_ || !IsNoseCollider(other.object().name())) return;
  // Compares planes, so another plane's nose leaving does not cancel the landing under way.
  if (over_.TryGet() == &PlaneOf(other.object())) LetGo();
}

void StartLanding::OnPhysics() {
  SceneObject* plane = over_.TryGet();
  if (landing_ || !plane) return;
  const RigidBody* body = plane->GetComponent<RigidBody>();
  const AircraftController* engine = plane->GetComponent<AircraftController>();
  // A plane without a flight model is set down by hand: it lands at once.
  if (!body || !engine) return Land(*plane);
  if (touchedDown_) return RollOut(*plane);
  // While airborne the sink rate is refreshed each step, so the last value before contact is at
  // hand when the wheels touch.
  if (engine->Altitude() > kWheelsOn) {
    sinkRate_ = -body->velocity().y;
    return;
  }
  // Contact may already have slowed the fall: 6 m/s in the last airborne step and 0.5 now still
  // counts as 6, a hard landing.
  sinkRate_ = std::max(sinkRate_, -body->velocity().y);
  Touchdown(*plane);
}

void StartLanding::Touchdown(SceneObject& plane) {
  // Dereferenced unchecked: OnPhysics calls this and RollOut only after finding the flight model.
  AircraftController& engine = *plane.GetComponent<AircraftController>();
  const float speed = engine.ForwardSpeed();
  if (sinkRate_ > kMaxSinkRate || speed > kMaxTouchdownSpeed) {
    log::Info("Hard landing: sinking " + std::to_string(static_cast<int>(sinkRate_)) +
              " m/s at " + std::to_string(static_cast<int>(speed)) + " m/s");
    // Forgetting the plane keeps the next physics step from judging the same landing again. The
    // idle thrust has not been cut yet, so none needs giving back.
    over_ = {};
    if (GameManager* controller = GameManager::Instance()) controller->GameOver();
    return;
  }
  log::Info("Touchdown");
  touchedDown_ = true;
  // An idling engine that pushed would never let the plane stop.
  idleThrust_ = engine.m_IdleThrust;
  engine.m_IdleThrust = 0;
}

void StartLanding::RollOut(SceneObject& plane) {
  const AircraftController& engine = *plane.GetComponent<AircraftController>();
  // over_ is set only on entry, so after this the nose must enter the strip again before another
  // touchdown counts.
  if (engine.Altitude() > kWheelsOn) return LetGo();  // bounced or going round
  if (engine.ForwardSpeed() < kStoppedSpeed) Land(plane);
}

void StartLanding::LetGo() {
  // The thrust goes back before the two resets, which would lose the plane and the record that its
  // thrust was cut.
  if (SceneObject* plane = over_.TryGet())
    if (touchedDown_)
      if (auto* engine = plane->GetComponent<AircraftController>())
        engine->m_IdleThrust = idleThrust_;
  touchedDown_ = false;
  over_ = {};
}

void StartLanding::Land(SceneObject& plane) {
  log::Info(object().name());
  if (SceneObject* parked = Plane.TryGet()) {
    parked->transform().SetPosition(plane.transform().position());
    parked->transform().SetRotation(plane.transform().rotation());
  }
  plane.SetActive(false);
  for (const Ref<SceneObject>& thing : PlaneThings)
    if (thing) thing->SetActive(true);
  // Cleared directly instead of through LetGo, so the switched-off plane keeps its idle thrust at
  // 0.
  over_ = {};
  landing_ = true;
}

void StartLanding::OnFrame() {
  if (!landing_ || !LandingCam) return;
  Transform& cam = LandingCam->transform();
  if (Plane)
    if (auto look = LookRotation(Plane->transform().position() - cam.position(), {0, 1, 0}))
      cam.SetRotation(*look);
  // Narrowing the view is the zoom: at 2 degrees per second, 60 degrees becomes 50 after 5 s.
  if (Camera* camera = LandingCam->GetComponent<Camera>())
    camera->fieldOfView -= kZoomDegreesPerSecond * world().clock.deltaTime;
}

}  // namespace contrail
