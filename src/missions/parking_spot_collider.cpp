/*
 * Measures how long a vehicle has stayed in the spot. Entering arms runspinnerFlag and resets the
 * fill, staying adds to it, and leaving disarms it. Once full, Complete disarms the spot and hands
 * over.
 */
#include "missions/parking_spot_collider.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/ui/widgets.h"

namespace contrail {
namespace {

constexpr const char* kParkedTag = "Enemy";
constexpr double kFillPerSecond = 0.5;  // full after 2 s

void SetActiveIfPresent(const Ref<SceneObject>& target, bool active) {
  if (target) target->SetActive(active);
}

}  // namespace

void ParkingSpotCollider::OnFirstFrame() { SetActiveIfPresent(Spinner, false); }

void ParkingSpotCollider::OnTriggerEnter(Collider& other) {
  if (other.isTrigger || other.object().tag() != kParkedTag) return;
  runspinnerFlag = true;
  // Each tagged solid collider that enters starts the fill from zero again, even if another is
  // already inside.
  spinner_value = 0;
  SetActiveIfPresent(Spinner, true);
}

void ParkingSpotCollider::OnTriggerStay(Collider& other) {
  // Triggers overlapping the spot (a plane's aiming cone) are not parked in it.
  if (!runspinnerFlag || other.isTrigger) return;
  if (spinner_value < 1) {
    // With a deltaTime of 0.02 s, each call adds 0.01, so one collider needs about 100 calls; two
    // staying together need half the time.
    spinner_value += world().clock.deltaTime * kFillPerSecond;
    if (Spinner)
      if (Image* image = Spinner->GetComponent<Image>())
        image->fillAmount = static_cast<float>(spinner_value);
    return;
  }
  // Reached on the call after the fill passes 1, so the full image is set before the spinner goes
  // off.
  Complete();
}

void ParkingSpotCollider::OnTriggerExit(Collider& other) {
  if (other.isTrigger || other.object().tag() != kParkedTag) return;
  runspinnerFlag = false;
  spinner_value = 0;
  SetActiveIfPresent(Spinner, false);
}

void ParkingSpotCollider::Complete() {
  // Disarming first matters at the last spot, which stays active: later stay calls then return
  // early instead of completing again.
  runspinnerFlag = false;
  SetActiveIfPresent(Spinner, false);
  log::Info("Complete");
  if (Station == kLastStation) {
    log::Info("Mission Accomplished");
    SetActiveIfPresent(FadingImg, true);
    return;
  }
  SetActiveIfPresent(FadingImg, true);
  SetActiveIfPresent(Next, true);
  object().SetActive(false);
}

}  // namespace contrail
