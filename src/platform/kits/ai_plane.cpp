#include "platform/kits/ai_plane.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/aircraft.h"
#include "platform/kits/weapon.h"
#include "platform/math/look_rotation.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"

namespace contrail {
namespace {

constexpr float kLookAheadSeconds = 4.0f;  // ground this far ahead along the flight path
constexpr float kJinkPeriod = 1.2f;        // seconds on each side
constexpr float kTailConeCos = 0.9f;       // the player's nose within about 25 degrees of it

float Lerp(float low, float high, float share) {
  return low + (high - low) * std::clamp(share, 0.0f, 1.0f);
}

glm::vec3 VelocityOf(const SceneObject& object) {
  const RigidBody* body = object.GetComponent<RigidBody>();
  return body ? body->velocity() : glm::vec3(0.0f);
}

// The AI planes flying in a world, for keeping clear of each other.
struct AiPlaneRoster {
  std::vector<AiPlane*> planes;
};

}  // namespace

void AiPlane::OnEnable() { world().services.Own<AiPlaneRoster>().planes.push_back(this); }

void AiPlane::OnDisable() { std::erase(world().services.Own<AiPlaneRoster>().planes, this); }

float AiPlane::InputLimit() const { return Lerp(0.3f, 1.0f, skill); }
float AiPlane::AimError() const { return Lerp(8.0f, 0.5f, skill); }
float AiPlane::ReactionTime() const { return Lerp(1.2f, 0.2f, skill); }
float AiPlane::BankShare() const { return Lerp(0.4f, 1.0f, skill); }

void AiPlane::OnCreate() {
  controller_ = object().GetComponent<AircraftController>();
  weapon_ = object().GetComponentInChildren<WeaponController>(true);
  // The pilot leads its own shots; the gun fires where the nose points.
  if (weapon_) weapon_->lead = false;
  if (!controller_) log::Error("AI plane without an aircraft controller: " + object().name());
}

SceneObject* AiPlane::Player() {
  if (!player_) player_ = world().FindWithTag("Player");
  return player_.TryGet();
}

void AiPlane::Look(double now) {
  const Transform& own = transform();
  const glm::vec3 position = own.position();
  if (now >= evadeUntil_ && mode_ != Mode::Pursue) mode_ = Mode::Pursue;

  // Another AI plane too close: turn away from it.
  for (const AiPlane* other : world().services.Own<AiPlaneRoster>().planes) {
    if (other == this) continue;
    const glm::vec3 away = position - other->transform().position();
    const float distance = glm::length(away);
    if (distance > 0 && distance < separation) {
      mode_ = Mode::Avoid;
      avoidPoint_ = position + away / distance * 600.0f + own.forward() * 300.0f;
      evadeUntil_ = now + 1.5;
      return;
    }
  }

  SceneObject* player = Player();
  if (!player) return;
  seenAt_ = now;
  seenPosition_ = player->transform().position();
  seenVelocity_ = VelocityOf(*player);
  const float error = std::tan(glm::radians(AimError()));
  // One draw per statement: the order of a call's arguments is the
  // compiler's choice, and each compiler would aim differently.
  const float errorX = random::Range(-1.0f, 1.0f);
  const float errorY = random::Range(-1.0f, 1.0f);
  const float errorZ = random::Range(-1.0f, 1.0f);
  aimError_ = glm::vec3(errorX, errorY, errorZ) * error;

  if (mode_ == Mode::Evade) return;
  const glm::vec3 toPlayer = seenPosition_ - position;
  const float distance = glm::length(toPlayer);
  if (!(distance > 0) || distance > tailDistance) return;
  const bool behind = glm::dot(own.forward(), toPlayer / distance) < -0.3f;
  const bool noseOn = glm::dot(player->transform().forward(), -toPlayer / distance) > kTailConeCos;
  if (!noseOn) return;
  // On its tail every pilot breaks now and then, the better ones more often;
  // only the better ones also dodge a player's guns from the front.
  const float chance = behind ? Lerp(0.3f, 1.0f, skill) : Lerp(0.0f, 1.0f, skill);
  if (random::Range(0.0f, 1.0f) >= chance) return;
  mode_ = Mode::Evade;
  evadeUntil_ = now + random::Range(2.5f, 4.0f);
  evadeKind_ = random::Range(0, 3);
  evadeSide_ = random::Range(0, 2) == 0 ? -1.0f : 1.0f;
}

glm::vec3 AiPlane::EvadePoint() const {
  const Transform& own = transform();
  const glm::vec3 position = own.position();
  switch (evadeKind_) {
    case 0:  // break: a hard turn to one side
      return position + own.right() * evadeSide_ * 800.0f + own.forward() * 200.0f;
    case 1: {  // jink: side to side
      const double phase = world().clock.gameTime / kJinkPeriod;
      const float side = (static_cast<long long>(phase) % 2 == 0 ? 1.0f : -1.0f) * evadeSide_;
      return position + own.right() * side * 400.0f + own.forward() * 400.0f;
    }
    default:  // climb
      return position + own.forward() * 300.0f + glm::vec3(0, 500, 0);
  }
}

void AiPlane::FlyToward(const glm::vec3& point, float limit) {
  AircraftController& plane = *controller_;
  const glm::vec3 local = transform().InverseTransformPoint(point);
  const float yaw = std::atan2(local.x, local.z);
  const float bank = glm::radians(maxRollAngle) * BankShare();
  const float desiredRoll = std::clamp(yaw * 1.5f, -bank, bank);
  float pitch = -std::atan2(local.y, local.z) * 2.0f;
  // Never steeper than the climb limit, nose up or down.
  const float steepest = glm::radians(maxClimbAngle);
  if (plane.PitchAngle() < -steepest) pitch = std::max(pitch, 0.0f);
  if (plane.PitchAngle() > steepest) pitch = std::min(pitch, 0.0f);
  const float roll = (desiredRoll - plane.RollAngle()) * 1.5f;
  plane.Move(std::clamp(roll, -limit, limit), std::clamp(pitch, -limit, limit),
             std::clamp(yaw * 2.0f, -limit, limit), throttle, false);
}

void AiPlane::OnPhysics() {
  AircraftController* plane = controller_.TryGet();
  if (!plane) return;
  const double now = world().clock.gameTime;
  if (now >= nextLook_) {
    Look(now);
    nextLook_ = now + ReactionTime();
  }

  // The ground is never left to the reaction time.
  bool groundNear = plane->Altitude() < minimumAltitude;
  if (!groundNear)
    if (const PhysicsWorld* physics = PhysicsWorld::Of(world())) {
      const glm::vec3 velocity = VelocityOf(object());
      const float speed = glm::length(velocity);
      groundNear = speed > 0 && physics->RaycastGround(transform().position(), velocity,
                                                       speed * kLookAheadSeconds + minimumAltitude);
    }
  if (groundNear) {
    // Pitch is positive nose down: climbing is a negative pitch, wings level.
    const float roll = -plane->RollAngle() * 1.5f;
    const float pitch = (-glm::radians(climbAngle) - plane->PitchAngle()) * 2.0f;
    plane->Move(std::clamp(roll, -1.0f, 1.0f), std::clamp(pitch, -1.0f, 1.0f), 0, throttle, false);
    return;
  }
  if (mode_ == Mode::Avoid) {
    FlyToward(avoidPoint_, InputLimit());
    return;
  }
  if (mode_ == Mode::Evade) {
    FlyToward(EvadePoint(), InputLimit());
    return;
  }
  if (!Player()) {
    plane->Move(0, 0, 0, throttle, false);
    return;
  }
  // Pursue: toward where a round would meet the player as last seen.
  const glm::vec3 position = transform().position();
  const glm::vec3 predicted = seenPosition_ + seenVelocity_ * static_cast<float>(now - seenAt_);
  const float distance = glm::distance(position, predicted);
  const float roundSpeed = weapon_ ? weapon_->roundSpeed : 1000.0f;
  const glm::vec3 lead =
      predicted + seenVelocity_ * (distance / std::max(roundSpeed, 1.0f)) + aimError_ * distance;
  FlyToward(lead, InputLimit());

  if (!weapon_ || distance > fireRange) return;
  // The gun turns toward the lead point within its cone, then fires.
  const glm::vec3 toLead = lead - position;
  const float length = glm::length(toLead);
  if (!(length > 0) ||
      glm::dot(transform().forward(), toLead / length) < std::cos(glm::radians(gunCone)))
    return;
  if (weapon_->muzzle)
    if (const auto aim = LookRotation(toLead, transform().up()))
      weapon_->muzzle->transform().SetRotation(*aim);
  weapon_->LaunchWeapon();
}

}  // namespace contrail
