#pragma once
// An enemy pilot: flies its own plane's controller after the object tagged
// "Player" with a pursuit law (bank into the turn, pitch toward the player),
// climbs away whenever it is below its minimum altitude, and fires its gun
// while the player is close and almost straight ahead.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class AircraftController;
class SceneObject;
class WeaponController;

class AiPlane : public Component {
 public:
  float minimumAltitude = 60.0f;  // in the controller's altitude units
  float climbAngle = 30.0f;       // degrees, nose up while climbing away from the ground
  float maxClimbAngle = 45.0f;    // degrees, steepest pitch of the pursuit
  float maxRollAngle = 60.0f;     // degrees, steepest bank of the pursuit
  float rollSensitivity = 0.5f;
  float pitchSensitivity = 0.5f;
  float throttle = 1.0f;
  float fireRange = 600.0f;  // world units
  float fireDot = 0.95f;     // cosine of the gun's half angle

  void OnCreate() override;
  void OnPhysics() override;

 private:
  SceneObject* Player();
  Ref<AircraftController> controller_;
  Ref<WeaponController> weapon_;
  Ref<SceneObject> player_;
};

}  // namespace contrail
