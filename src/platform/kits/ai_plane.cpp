#include "platform/kits/ai_plane.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/aircraft.h"
#include "platform/kits/weapon.h"

namespace contrail {

void AiPlane::OnCreate() {
  controller_ = object().GetComponent<AircraftController>();
  weapon_ = object().GetComponentInChildren<WeaponController>(true);
  if (!controller_) log::Error("AI plane without an aircraft controller: " + object().name());
}

SceneObject* AiPlane::Player() {
  if (!player_) player_ = world().FindWithTag("Player");
  return player_.TryGet();
}

void AiPlane::OnPhysics() {
  AircraftController* plane = controller_.TryGet();
  if (!plane) return;
  const SceneObject* player = Player();
  float yaw = 0, targetPitch = 0, desiredRoll = 0;
  if (player) {
    const glm::vec3 local = transform().InverseTransformPoint(player->transform().position());
    yaw = std::atan2(local.x, local.z);
    const float climb = glm::radians(maxClimbAngle);
    targetPitch = std::clamp(-std::atan2(local.y, local.z), -climb, climb);
    const float bank = glm::radians(maxRollAngle);
    desiredRoll = std::clamp(yaw, -bank, bank);
  }
  if (plane->Altitude() < minimumAltitude) {
    // Pitch is positive nose down: climbing is a negative pitch, wings level.
    targetPitch = -glm::radians(climbAngle);
    desiredRoll = 0;
  }
  const float roll = -(plane->RollAngle() - desiredRoll) * rollSensitivity;
  const float pitch = (targetPitch - plane->PitchAngle()) * pitchSensitivity;
  plane->Move(roll, pitch, std::clamp(yaw, -1.0f, 1.0f), throttle, false);

  if (!player || !weapon_) return;
  const glm::vec3 toPlayer = player->transform().position() - transform().position();
  const float distance = glm::length(toPlayer);
  if (distance <= 0 || distance > fireRange) return;
  if (glm::dot(transform().forward(), toPlayer / distance) > fireDot) weapon_->LaunchWeapon();
}

}  // namespace contrail
