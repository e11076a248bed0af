#pragma once
// The player plane's combat aids. Aim assist: enemies inside the plane's
// aiming cone are collected, and while "FireBool" is held the gun pivot turns
// to the nearest of them and the gun fires. Chase mode ("ChaseBool" toggles
// it): every physics step the plane is steered toward the nearest enemy of
// the whole scene, and each search for a target slows game time to half speed
// for a second. Low-altitude warning: once armed, flying at or below
// DangerousAltitude shows the pull-up sign and cancels chase mode.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/sequence.h"

namespace contrail {

class AircraftController;
class DamageManager;
class Image;
class StickInput;
class WeaponController;

class chaseEnemy : public Component {
 public:
  bool chaseBool = false;
  bool DoFire = false;    // the fire button is held this frame
  bool checkAlt = false;  // arms the low-altitude warning; set by missions and the tutorial
  float DangerousAltitude = 0;
  // The warning comes higher in a dive: also while the plane would sink to
  // DangerousAltitude within this many seconds, time for a pull to tell.
  float m_WarningSeconds = 2.5f;
  std::vector<Ref<SceneObject>> EnemyPlanes;  // enemies inside the aiming cone
  std::vector<Ref<SceneObject>> chasePlanes;  // chase candidates
  Ref<SceneObject> Gun;                       // pivot turned toward the aim target
  Ref<SceneObject> DummyGun;                  // what the gun faces with no aim target
  Ref<SceneObject> PullUpStamp;
  // Tagged "ChaseGameButton", shown in chase mode; a WorldMarker on it is
  // pointed at the chase target.
  Ref<SceneObject> chaseButton;
  Ref<Image> PlayerHealthbar;  // tagged "PlayerHealthBar"; its first child shows the fill
  Ref<Image> ChaseHealthBar;   // tagged "ChaseTargetHealth"

  // Set in the scene.
  Ref<SceneObject> m_Target;  // the chase target
  float m_RollSensitivity = 0.2f;
  float m_PitchSensitivity = 0.5f;
  float m_LateralWanderDistance = 5.0f;
  float m_LateralWanderSpeed = 0.11f;
  float m_MaxClimbAngle = 45.0f;  // degrees
  float m_MaxRollAngle = 45.0f;   // degrees
  float m_SpeedEffect = 0.01f;
  float m_TakeoffHeight = 20.0f;
  // The assist's floor: wherever its law points, it pulls out, wings level,
  // while the ground lies within this many seconds along the flight path.
  float m_FloorSeconds = 4.0f;
  float m_PullOutClimbAngle = 20.0f;  // degrees

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysics() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // Drops absent entries from `enemies` (the caller's list changes), then
  // gives the nearest entry to `fromThis`; the earliest wins a tie.
  Ref<SceneObject> GetClosestEnemy(std::vector<Ref<SceneObject>>& enemies,
                                   const SceneObject& fromThis);
  void ChaseTarget();
  Sequence SearchTarget();
  void ShootMethod();
  void restart();

  const Ref<SceneObject>& coneTarget() const { return ConeTarget; }

 private:
  void SetChaseHealthBarActive(bool active);
  bool GroundAhead() const;
  float WarningHeight() const;
  void FaceGunTowards(const Ref<SceneObject>& target);
  void Steer();

  Ref<SceneObject> ConeTarget;  // the aim target
  std::vector<Ref<SceneObject>> EnemyArray;
  Ref<DamageManager> PlayerdmgManager;
  Ref<WeaponController> WeaponControl;
  Ref<AircraftController> m_AeroplaneController;
  Ref<StickInput> inputScript;
  float m_RandomPerlin = 0;
  static constexpr double kPullUpInterval = 1.0;  // real seconds between alarms
  double nextPullUpWarning_ = 0;
  bool warning_ = false;  // the low-altitude warning was on in the last step
  bool m_TakenOff = false;
  float throttleInput = 0;
};

}  // namespace contrail
