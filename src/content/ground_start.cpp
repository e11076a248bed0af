/*
 * Stops the player's plane on the first frame, then holds back its altitude warning in each
 * physics step until it has climbed past DangerousAltitude. Without a plane, assist_ stays empty
 * and the physics step does nothing.
 */
#include "content/ground_start.h"

#include "combat/chase_enemy.h"
#include "content/flight_range_drone.h"
#include "level/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/kits/aircraft.h"
#include "platform/physics/physics.h"

namespace contrail::content {

void GroundStart::OnFirstFrame() {
  GameManager* controller = GameManager::Instance();
  SceneObject* plane = controller ? controller->PlayerBus.TryGet() : nullptr;
  if (!plane) return;
  if (auto* launch = plane->GetComponent<ForwardVelocity>()) launch->SetEnabled(false);
  if (auto* engine = plane->GetComponent<AircraftController>()) {
    engine->throttleLever = 0;
    engine->m_IdleThrust = 0;  // an idling engine that pushed would roll it off its stand
  }
  if (auto* body = plane->GetComponent<RigidBody>()) body->SetVelocity({0, 0, 0});
  assist_ = plane->GetComponent<chaseEnemy>();
}

void GroundStart::OnPhysics() {
  chaseEnemy* assist = assist_.TryGet();
  // After the climb checkAlt is left alone, so later changes to it stand.
  if (!assist || climbed_) return;
  // Latched because this step clears checkAlt below; without it the request would be lost by the
  // next step.
  armed_ = armed_ || assist->checkAlt;
  const auto* engine = assist->object().GetComponent<AircraftController>();
  climbed_ = engine && engine->Altitude() > assist->DangerousAltitude;
  assist->checkAlt = climbed_ && armed_;
}

}  // namespace contrail::content
