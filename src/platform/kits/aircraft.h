#pragma once
// The arcade flight model: a controller on a plane with a rigid body turns
// roll, pitch, yaw, throttle and air-brake inputs into forces, and reads the
// flight back out. Sign conventions: roll angle positive with the right wing
// down, pitch angle positive with the nose below the horizon; a positive roll
// input drives the roll angle up, a positive pitch input the pitch angle up,
// a positive yaw input turns the nose right.
#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class AudioSource;
class RigidBody;

class AircraftController : public Component {
 public:
  // After everything that steers it in a physics step (stick, autopilot).
  static constexpr int kExecutionOrder = 100;

  float m_MaxEnginePower = 50.0f;  // thrust at full throttle, in the controller's units
  // Share of full thrust at a closed throttle: an arcade engine never lets
  // the plane fall out of the sky, whatever the autopilot asks.
  float m_IdleThrust = 0.4f;
  // Tuning of the model; the defaults fly the game's planes.
  float m_Lift = 0.00125f;
  float m_ZeroLiftSpeed = 300.0f;
  float m_RollEffect = 1.0f;
  float m_PitchEffect = 1.0f;
  float m_YawEffect = 1.5f;
  float m_BankedTurnEffect = 0.5f;
  float m_AerodynamicEffect = 0.05f;
  float m_AutoTurnPitch = 0.5f;
  float m_AutoRollLevel = 0.2f;
  float m_AutoPitchLevel = 0.2f;
  float m_AirBrakesEffect = 3.0f;
  float m_ThrottleChangeSpeed = 0.3f;
  float m_DragIncreaseFactor = 0.002f;

  // The player's throttle (0..1): what the engine is set to in a step in
  // which no Move call asks for a throttle. Starts at cruise.
  static constexpr float kCruiseThrottle = 0.5f;
  float throttleLever = kCruiseThrottle;

  // Inputs for this physics step. Calls in one step combine: roll, pitch
  // and yaw add up (then clamp to -1..1), air brakes are on if any call asks.
  // Move sets the throttle too (the largest of a step's Move calls wins, and
  // it overrides the lever); Steer leaves the throttle to the lever.
  // Applied in this controller's physics step.
  void Move(float roll, float pitch, float yaw, float throttle, bool airBrakes);
  void Steer(float roll, float pitch, float yaw, bool airBrakes);

  // Read-outs.
  float Altitude() const;  // above the ground (colliders marked isGround) below, else above y = 0
  float ForwardSpeed() const;  // along the nose, world units per second
  float PitchAngle() const;    // radians
  float RollAngle() const;     // radians
  float Throttle() const;      // 0..1, follows the throttle input smoothly
  float EnginePower() const;   // thrust: from m_IdleThrust up to m_MaxEnginePower with Throttle()
  // The combined inputs of the last applied step.
  float RollInput() const { return applied_.roll; }
  float PitchInput() const { return applied_.pitch; }
  float YawInput() const { return applied_.yaw; }
  float ThrottleInput() const { return applied_.throttle; }
  bool AirBrakes() const { return applied_.airBrakes; }

  void OnCreate() override;
  void OnPhysics() override;

 private:
  struct Inputs {
    float roll = 0, pitch = 0, yaw = 0, throttle = 0;
    bool airBrakes = false;
  };
  void Add(float roll, float pitch, float yaw, bool airBrakes);
  Inputs pending_;
  bool pendingThrottle_ = false;  // a Move call of this step set the throttle
  Inputs applied_;
  float throttle_ = 0;
  Ref<RigidBody> body_;
  bool missingBodyLogged_ = false;
  bool badInputLogged_ = false;
};

// The player's stick: every physics step passes the joystick to the plane's
// controller (x rolls, y pitches; the "RollLeft", "RollRight", "PitchUp"
// and "PitchDown" virtual buttons push it fully) with the "Brake" virtual button as air
// brakes, the "YawLeft" and "YawRight" virtual buttons as yaw, and works the
// throttle lever: the "ThrottleUp" control opens it, "ThrottleDown" closes
// it, at throttleRate per second.
//
// Keys are all or nothing, so their stick is eased in (full deflection in a
// quarter second, back to the centre twice as fast) and reaches only the
// shares of full deflection a keyboard can aim with; a controller's stick or
// a drag is taken as it is.
class StickInput : public Component {
 public:
  float throttleRate = 0.5f;  // lever travel per second of game time
  float keyRampUp = 4.0f;     // deflection per second, away from the centre
  float keyRampDown = 8.0f;   // deflection per second, back toward it
  float keyRollShare = 0.75f;
  float keyPitchShare = 0.5f;
  bool invertPitch = false;  // the player's choice, over every source

  void OnPhysics() override;

 private:
  glm::vec2 KeyStick(glm::vec2 wanted, float dt);
  Ref<AircraftController> controller_;
  glm::vec2 eased_{0, 0};
};

// The engine's sound, louder and higher as the throttle opens, higher still
// with speed and while a boost raises the engine's power; scaled by
// masterVolume. Without a controller the engine runs at cruise.
class EngineSound : public Component {
 public:
  float masterVolume = 1.0f;
  Ref<AudioSource> source;
  void OnFrame() override;

 private:
  Ref<AircraftController> controller_;  // on this object or above it
  Ref<RigidBody> body_;                 // the same object's, for the speed
  float normalPower_ = 0;               // the controller's power when first seen
};

}  // namespace contrail
