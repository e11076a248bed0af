#pragma once
// An enemy pilot flying its own plane's controller against the object tagged
// "Player". It re-reads the situation once per reaction time and flies on
// what it saw (the player's position and velocity then, carried forward):
// - pursue: lead pursuit toward where its rounds would meet the player,
//   turning its gun toward that point and firing while it is within the
//   gun's cone and range;
// - evade: when the player sits on its tail (behind it, close, nose on it) it
//   breaks into a hard turn, jinks from side to side, or climbs;
// - avoid: it climbs away wings level when the ground ahead or below is
//   near, and turns away from other AI planes that come too close.
// Skill (0 lowest, 1 highest) sets the turn rate (how much of the
// controller's authority it uses), the aim error and the reaction time.
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class AircraftController;
class SceneObject;
class WeaponController;

class AiPlane : public Component {
 public:
  float skill = 0.5f;              // 0..1
  float minimumAltitude = 200.0f;  // in the controller's altitude units
  float climbAngle = 30.0f;        // degrees, nose up while climbing away from the ground
  float maxClimbAngle = 45.0f;     // degrees, steepest pitch of the pursuit
  float maxRollAngle = 70.0f;      // degrees, steepest bank
  float throttle = 0.2f;           // a little under the player's cruise
  float fireRange = 1000.0f;       // world units
  float gunCone = 6.0f;            // degrees: the gun turns toward a lead point this near the nose
  float separation = 150.0f;       // world units kept from other AI planes
  float tailDistance = 1000.0f;    // a player this close, nose on, makes it evade

  // Derived from skill.
  float InputLimit() const;    // 0..1 share of full roll, pitch and yaw input
  float AimError() const;      // degrees of error in its lead point
  float ReactionTime() const;  // seconds of game time between looks
  float BankShare() const;     // share of maxRollAngle it dares

  enum class Mode { Pursue, Evade, Avoid };
  Mode mode() const { return mode_; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysics() override;

 private:
  SceneObject* Player();
  void Look(double now);
  glm::vec3 EvadePoint() const;
  void FlyToward(const glm::vec3& point, float limit);

  Ref<AircraftController> controller_;
  Ref<WeaponController> weapon_;
  Ref<SceneObject> player_;
  Mode mode_ = Mode::Pursue;
  double nextLook_ = 0;
  double seenAt_ = 0;
  glm::vec3 seenPosition_{0.0f};  // the player as last seen
  glm::vec3 seenVelocity_{0.0f};
  glm::vec3 aimError_{0.0f};    // offset of the lead point per unit of distance, redrawn each look
  glm::vec3 avoidPoint_{0.0f};  // where to fly while avoiding
  double evadeUntil_ = 0;
  int evadeKind_ = 0;    // 0 break, 1 jink, 2 climb
  float evadeSide_ = 1;  // +1 right, -1 left
};

}  // namespace contrail
