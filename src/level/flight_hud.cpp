/*
 * Writes the flight instruments' texts from the flown plane, the level controller, the tracked
 * task and the fuel. OnFrame picks the plane, leaves its readings to ShowFlight, and fills in the
 * score, the progress and the low fuel sign itself. Track stores a task's starting count, from
 * which OnFrame subtracts what TargetsLeft finds now. Texts go through Show, which skips a label
 * that is not there, so a scene can leave instruments out.
 */
#include "level/flight_hud.h"

#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <utility>

#include "combat/chase_enemy.h"
#include "level/follow_camera.h"
#include "level/fuel.h"
#include "level/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/aircraft.h"
#include "platform/ui/widgets.h"

namespace contrail {
namespace {

constexpr float kKilometresPerHourPerUnit = 3.6f;  // a world unit is a metre
constexpr double kFlashPeriod = 0.5;               // seconds of real time, on then off

void Show(const Ref<TextLabel>& label, std::string text) {
  if (TextLabel* live = label.TryGet()) live->text = std::move(text);
}

// The pattern must hold exactly one conversion for a long. Text beyond 47 characters is cut off.
std::string Format(const char* pattern, long value) {
  char text[48];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// NaN and infinity become 0, as lround has no defined result for them.
long Rounded(float value) { return std::isfinite(value) ? std::lround(value) : 0; }

}  // namespace

void FlightHud::OnFirstFrame() { instance.Claim(*this); }

void FlightHud::Track(SceneObject* taskGroup, std::string marker) {
  task_ = taskGroup;
  marker_ = std::move(marker);
  // Counted at once, so the group must still have all its targets when Track is called.
  taskTargets_ = TargetsLeft();
}

int FlightHud::TargetsLeft() const {
  const SceneObject* group = task_.TryGet();
  // A group that is gone has no targets left, so a task of 3 then reads "TARGETS 3 of 3".
  if (!group) return 0;
  int left = 0;
  for (const SceneObject* child : group->children()) {
    // Children named A, B and then the marker count as 2. Without a marker every child counts.
    if (child->name() == marker_) break;
    ++left;
  }
  return left;
}

void FlightHud::OnFrame() {
  GameManager* controller = GameManager::Instance();
  const SceneObject* flown = plane.TryGet();
  // The controller's plane is only a fallback for when `plane` is unset or gone.
  if (!flown && controller) flown = controller->PlayerBus.TryGet();
  if (flown) ShowFlight(*flown);
  if (controller)
    Show(scoreText, Format("KILLS %ld", controller->KillCount) +
                        Format("  SCORE %ld", static_cast<long>(controller->KillCount) *
                                                  GameManager::kScorePerKill));
  Show(progressText, taskTargets_ > 0 ? Format("TARGETS %ld", taskTargets_ - TargetsLeft()) +
                                            Format(" of %ld", taskTargets_)
                                      : std::string());
  const Fuel* fuel = Fuel::Instance();
  if (SceneObject* sign = lowFuelSign.TryGet())
    sign->SetActive(fuel && fuel->FinalRpm > 0 && fuel->FuelValue < Fuel::kLowFuel);
}

void FlightHud::ShowFlight(const SceneObject& flown) {
  if (const auto* aircraft = flown.GetComponent<AircraftController>()) {
    Show(speedText,
         Format("SPD %ld km/h", Rounded(aircraft->ForwardSpeed() * kKilometresPerHourPerUnit)));
    Show(altitudeText, Format("ALT %ld m", Rounded(aircraft->Altitude())));
    const bool boosting = aircraft->m_MaxEnginePower > FollowCamera::kNormalEnginePower;
    Show(throttleText, boosting ? std::string("THR BOOST")
                                : Format("THR %ld%%", Rounded(aircraft->Throttle() * 100)));
  }
  const glm::vec3 forward = flown.transform().forward();
  // Taking x before z measures the angle clockwise from +Z: facing +X gives 90, and facing -X
  // gives -90, which becomes 270 below.
  long heading = Rounded(std::atan2(forward.x, forward.z) * 57.2957795f);
  if (heading < 0) heading += 360;
  Show(headingText, Format("HDG %03ld", heading % 360));

  // The assist shows its sign over the plane when it warns; here it flashes.
  const auto* assist = flown.GetComponent<chaseEnemy>();
  const SceneObject* stamp = assist ? assist->PullUpStamp.TryGet() : nullptr;
  if (stamp && stamp->activeInHierarchy()) {
    // Lit for the first 0.3 s of each half second, then dimmed to 0.3 alpha for 0.2 s.
    const bool lit = std::fmod(world().clock.realTime, kFlashPeriod) < kFlashPeriod * 0.6;
    if (auto* words = stamp->GetComponentInChildren<TextLabel>()) words->color.a = lit ? 1.0f : 0.3f;
  }
}

}  // namespace contrail
