/*
 * Flies a plane as a rigid body from stick and throttle input. Input gathers between physics steps
 * through Move and Steer; each step takes the sum, clears it and turns it into a force and a
 * torque on the body. The stick component eases key presses, steers, and moves a throttle lever
 * that counts only in steps where no Move gave a throttle. The engine sound reads throttle, power
 * and speed each frame and changes nothing in the flight. Pitch is positive nose down, roll
 * positive with the right wing low.
 */
#include "platform/kits/aircraft.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/services/audio.h"
#include "platform/services/input.h"

namespace contrail {
namespace {

// Turn rates (radians per second) at full input and an effect of 1.
constexpr float kRollRate = 2.5f;
constexpr float kPitchRate = 1.2f;
constexpr float kYawRate = 1.0f;
// How fast the body's spin follows the rates asked for, per second.
constexpr float kSpinResponse = 4.0f;
// Below this forward speed the control surfaces lose their grip.
constexpr float kFullControlSpeed = 30.0f;
constexpr float kAltitudeReach = 10000.0f;
// Faster than this the engine sounds no higher.
constexpr float kSoundTopSpeed = 250.0f;

float Clamp1(float v) { return std::clamp(v, -1.0f, 1.0f); }
// Clamping alone would not remove a NaN, which would then spread into the body's forces.
float OrZero(float v) { return std::isfinite(v) ? v : 0.0f; }

glm::vec3 Forward(const Transform& t) { return t.rotation() * glm::vec3(0, 0, 1); }

}  // namespace

void AircraftController::Move(float roll, float pitch, float yaw, float throttle, bool airBrakes) {
  if (!IsActiveAndEnabled()) return;
  if (!std::isfinite(throttle) && !std::exchange(badInputLogged_, true))
    log::Error(object().name() + ": flight input is not a number; taken as 0");
  Add(roll, pitch, yaw, airBrakes);
  const float t = std::clamp(OrZero(throttle), 0.0f, 1.0f);
  // The first call in a step sets the throttle and later ones can only raise it: 0.2 and 0.6 give
  // 0.6 in either order.
  pending_.throttle = pendingThrottle_ ? std::max(pending_.throttle, t) : t;
  pendingThrottle_ = true;
}

// Leaves the throttle alone, so the lever still rules unless a Move comes in the same step.
void AircraftController::Steer(float roll, float pitch, float yaw, bool airBrakes) {
  if (IsActiveAndEnabled()) Add(roll, pitch, yaw, airBrakes);
}

void AircraftController::Add(float roll, float pitch, float yaw, bool airBrakes) {
  if (!std::isfinite(roll + pitch + yaw) && !std::exchange(badInputLogged_, true))
    log::Error(object().name() + ": flight input is not a number; taken as 0");
  // Summed without a limit and clamped in OnPhysics, so the order of callers does not matter: 0.8,
  // 0.8 and -1 give 0.6.
  pending_.roll += OrZero(roll);
  pending_.pitch += OrZero(pitch);
  pending_.yaw += OrZero(yaw);
  pending_.airBrakes = pending_.airBrakes || airBrakes;
}

void AircraftController::OnCreate() { body_ = object().GetComponent<RigidBody>(); }

void AircraftController::OnPhysics() {
  Inputs in = pending_;
  if (!pendingThrottle_) in.throttle = std::clamp(OrZero(throttleLever), 0.0f, 1.0f);
  // Cleared before the early returns below, so input given while the body is missing or disabled
  // does not pile up.
  pending_ = {};
  pendingThrottle_ = false;
  in.roll = Clamp1(in.roll);
  in.pitch = Clamp1(in.pitch);
  in.yaw = Clamp1(in.yaw);
  applied_ = in;

  if (!body_) {
    // Looked up again because the body may be added after OnCreate.
    body_ = object().GetComponent<RigidBody>();
    if (!body_) {
      if (!std::exchange(missingBodyLogged_, true))
        log::Error(object().name() + ": aircraft controller needs a rigid body");
      return;
    }
  }
  RigidBody& body = *body_;
  if (!body.IsActiveAndEnabled()) return;
  const float dt = world().clock.deltaTime;
  const float step = m_ThrottleChangeSpeed * dt;
  // The engine follows the wanted throttle by at most one step: at a change speed of 0.5 and a dt
  // of 0.02 it moves 0.01.
  throttle_ = std::clamp(in.throttle, throttle_ - step, throttle_ + step);

  const glm::quat rotation = transform().rotation();
  const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
  const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
  const glm::vec3 velocity = body.velocity();
  const float speed = glm::length(velocity);
  // Sliding backward counts as zero, which gives neither lift nor control.
  const float forwardSpeed = std::max(0.0f, glm::dot(velocity, forward));

  // Forces per unit of mass, so that a heavier plane flies alike.
  glm::vec3 acceleration = forward * EnginePower();
  const float dragFactor = m_DragIncreaseFactor * (in.airBrakes ? m_AirBrakesEffect : 1.0f);
  // Velocity times speed makes drag grow with the square of speed.
  acceleration -= velocity * (speed * dragFactor);
  if (m_ZeroLiftSpeed > 0) {
    // Lift fades evenly to nothing at m_ZeroLiftSpeed. If that is 300, half the share is left at
    // 150, and the lift itself peaks at 200.
    const float liftShare = std::clamp(1.0f - forwardSpeed / m_ZeroLiftSpeed, 0.0f, 1.0f);
    acceleration += up * (forwardSpeed * forwardSpeed * m_Lift * liftShare);
  }
  // The air turns the flight path toward the nose.
  if (speed > 0 && dt > 0) {
    // The cap closes at most half the gap per step (25 per second at a dt of 0.02), so a fast
    // plane's path cannot swing past the nose.
    const float rate = std::min(m_AerodynamicEffect * speed, 0.5f / dt);
    acceleration += (forward * speed - velocity) * rate;
  }
  body.AddForce(acceleration * body.mass);

  // Spin rates asked for, in the plane's axes: +x noses down, +y noses
  // right, +z lifts the right wing.
  const float rollAngle = RollAngle();
  const float pitchAngle = PitchAngle();
  glm::vec3 rates(in.pitch * m_PitchEffect * kPitchRate, in.yaw * m_YawEffect * kYawRate,
                  -in.roll * m_RollEffect * kRollRate);
  // Self-levelling gives way to the pilot: half a stick leaves half of it, full stick none.
  rates.z += rollAngle * m_AutoRollLevel * (1 - std::abs(in.roll));
  rates.x -= pitchAngle * m_AutoPitchLevel * (1 - std::abs(in.pitch));
  // A banked plane turns toward its low wing and lifts its nose into the turn.
  const float bank = std::sin(rollAngle);
  rates.x -= std::abs(bank) * m_AutoTurnPitch * (1 - std::abs(in.pitch));
  // This turn is about the world's up axis, so it is brought into the plane's axes before being
  // added.
  rates += glm::inverse(rotation) * glm::vec3(0, bank * m_BankedTurnEffect, 0);
  // At a forward speed of 15 half the rates remain. At standstill they are zero, and the torque
  // below then only damps the spin.
  rates *= std::clamp(forwardSpeed / kFullControlSpeed, 0.0f, 1.0f);

  const glm::vec3 spin = glm::inverse(rotation) * body.angularVelocity();
  // Scaling by inertia makes light and heavy planes answer alike; the torque vanishes once the
  // spin matches the rates.
  body.AddRelativeTorque(body.inertiaTensor() * (rates - spin) * kSpinResponse);
}

// Distance to the ground straight below, or world height when there is no physics world or the ray
// finds nothing within reach.
float AircraftController::Altitude() const {
  const glm::vec3 position = transform().position();
  if (const PhysicsWorld* physics = PhysicsWorld::Of(world()))
    if (auto hit = physics->RaycastGround(position, {0, -1, 0}, kAltitudeReach))
      return hit->distance;
  return position.y;
}

// Unlike the value used in OnPhysics, this goes negative when the plane slides backward.
float AircraftController::ForwardSpeed() const {
  const RigidBody* body = body_.TryGet();
  return body ? glm::dot(body->velocity(), Forward(transform())) : 0.0f;
}

// A nose direction of (0, -0.5, 0.866) gives about +30 degrees, in radians; the result stays
// within a quarter turn either way.
float AircraftController::PitchAngle() const {
  const glm::vec3 f = Forward(transform());
  return std::atan2(-f.y, std::sqrt(f.x * f.x + f.z * f.z));
}

float AircraftController::RollAngle() const {
  const glm::quat rotation = transform().rotation();
  const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
  const glm::vec3 right = rotation * glm::vec3(1, 0, 0);
  // The wings' level line, across the nose; undefined with the nose straight up or down.
  glm::vec3 levelRight = glm::cross(glm::vec3(0, 1, 0), forward);
  const float length = glm::length(levelRight);
  if (length < 1e-6f) return 0.0f;
  levelRight /= length;
  const glm::vec3 levelUp = glm::cross(forward, levelRight);
  // Reading the right wing against both level axes covers the full circle, so inverted flight
  // gives half a turn, not zero.
  return std::atan2(-glm::dot(right, levelUp), glm::dot(right, levelRight));
}

float AircraftController::Throttle() const { return throttle_; }

float AircraftController::EnginePower() const {
  // Idle thrust is a floor: with 0.1 idle and half throttle the engine gives 0.55 of its maximum.
  const float idle = std::clamp(m_IdleThrust, 0.0f, 1.0f);
  return (idle + (1 - idle) * throttle_) * m_MaxEnginePower;
}

// ---- the stick --------------------------------------------------------------

void StickInput::OnPhysics() {
  if (!controller_) controller_ = object().GetComponent<AircraftController>();
  AircraftController* controller = controller_.TryGet();
  const Input* input = world().services.Find<Input>();
  if (!controller || !input) return;
  const float dt = world().clock.deltaTime;
  const float travel = throttleRate * dt;
  if (input->GetButton("ThrottleUp")) controller->throttleLever += travel;
  if (input->GetButton("ThrottleDown")) controller->throttleLever -= travel;
  controller->throttleLever = std::clamp(controller->throttleLever, 0.0f, 1.0f);
  const auto pair = [&](const char* plus, const char* minus) {
    return (input->GetButton(plus) ? 1.0f : 0.0f) - (input->GetButton(minus) ? 1.0f : 0.0f);
  };
  glm::vec2 stick = input->stick();
  if (input->stickFromKeys()) {
    stick = KeyStick(stick, dt);
  } else {
    eased_ = stick;  // a key pressed next starts from where the stick is
  }
  // The on-screen pitch and roll buttons push the stick to its stops.
  stick = glm::clamp(stick + glm::vec2(pair("RollRight", "RollLeft"), pair("PitchUp", "PitchDown")),
                     glm::vec2(-1.0f), glm::vec2(1.0f));
  // Done after the buttons are added, so inversion reverses them too.
  if (invertPitch) stick.y = -stick.y;
  // Steer, not Move: a Move would override the lever set above.
  controller->Steer(stick.x, stick.y, pair("YawRight", "YawLeft"), input->GetButton("Brake"));
}

glm::vec2 StickInput::KeyStick(glm::vec2 wanted, float dt) {
  const glm::vec2 shares(keyRollShare, keyPitchShare);
  for (int axis = 0; axis < 2; ++axis) {
    const float target = wanted[axis] * shares[axis];
    float& at = eased_[axis];
    // Away from the centre at the slow rate, toward it (or across it) at the fast one.
    const bool outward = target * at >= 0 && std::abs(target) > std::abs(at);
    // Scaling by the share makes full deflection take equally long whatever the share. With share
    // 0.5, ramp 2 and dt 0.02 the step is 0.02.
    const float step = (outward ? keyRampUp : keyRampDown) * shares[axis] * dt;
    at = target > at ? std::min(target, at + step) : std::max(target, at - step);
  }
  return eased_;
}

// ---- engine sound -----------------------------------------------------------

void EngineSound::OnFrame() {
  AudioSource* audio = source.TryGet();
  if (!audio) return;
  if (!controller_ && !body_) {
    // Searches from this object upward and stops at the first body, taking the nearest controller
    // on the way.
    for (SceneObject* o = &object(); o && !body_; o = o->parent()) {
      if (!controller_) controller_ = o->GetComponent<AircraftController>();
      body_ = o->GetComponent<RigidBody>();
    }
    // The power at the time of finding is the yardstick for boost: from 40, a rise to 60 is not
    // one, 61 is.
    if (controller_) normalPower_ = controller_->m_MaxEnginePower;
  }
  const AircraftController* controller = controller_.TryGet();
  const float share = controller ? std::clamp(OrZero(controller->Throttle()), 0.0f, 1.0f)
                                 : AircraftController::kCruiseThrottle;
  const bool boost = controller && controller->m_MaxEnginePower > normalPower_ * 1.5f;
  const RigidBody* body = body_.TryGet();
  const float speed = body ? std::min(OrZero(glm::length(body->velocity())), kSoundTopSpeed) : 0.0f;
  constexpr float kIdle = 0.4f;  // the engine is heard also at idle
  // Half throttle gives 0.7 of the master volume, 0.9 with boost; the cap keeps boost at full
  // throttle from exceeding it.
  audio->volume = masterVolume * std::min(1.0f, kIdle + (1 - kIdle) * share + (boost ? 0.2f : 0));
  audio->pitch = 0.7f + 0.5f * share + 0.3f * speed / kSoundTopSpeed + (boost ? 0.3f : 0);
}

}  // namespace contrail
