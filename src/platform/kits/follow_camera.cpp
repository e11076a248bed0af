/*
 * Moves a chase rig toward a point set off from its target and turns it to look at the target,
 * leaning with part of its bank. Each late frame eases the position, then the lean, then builds
 * the facing from the eased position, so the view stays on the target while the rig lags. placed_
 * decides whether a step eases or jumps.
 */
#include "platform/kits/follow_camera.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/math/look_rotation.h"

namespace contrail {
namespace {

// How far the right wing is down from the level line across the nose
// (radians, -pi..pi); 0 with the nose straight up or down.
float BankOf(const Transform& t) {
  const glm::vec3 forward = t.forward();
  const glm::vec3 across = glm::cross(glm::vec3(0, 1, 0), forward);
  if (glm::length(across) < 1e-6f) return 0;
  const glm::vec3 levelRight = glm::normalize(across);
  const glm::vec3 levelUp = glm::cross(forward, levelRight);
  const glm::vec3 right = t.rotation() * glm::vec3(1, 0, 0);
  // A right wing 30 degrees down gives atan2(0.5, 0.87), so +30 degrees; the second component
  // tells inverted flight from upright.
  return std::atan2(-glm::dot(right, levelUp), glm::dot(right, levelRight));
}

}  // namespace

void FollowCameraRig::OnCreate() { ShowOnly(currentCamera); }

void FollowCameraRig::CycleCamera() {
  const int count = static_cast<int>(cameras.size());
  for (int step = 1; step <= count; ++step) {
    // The second modulo keeps a negative currentCamera in range: -5 with 3 cameras steps to 2. The
    // last step tries the current camera again.
    const int index = ((currentCamera + step) % count + count) % count;
    if (!cameras[index]) continue;
    ShowOnly(index);
    return;
  }
}

void FollowCameraRig::ShowOnly(int index) {
  currentCamera = index;
  for (int i = 0; i < static_cast<int>(cameras.size()); ++i)
    if (SceneObject* camera = cameras[i].TryGet()) camera->SetActive(i == index);
}

void FollowCameraRig::OnLateFrame() {
  const SceneObject* followed = target.TryGet();
  if (!followed) return;
  const Transform& aim = followed->transform();
  const glm::vec3 worldUp(0, 1, 0);
  // The target's heading and climb without its bank; straight up or down, its own axes.
  const glm::quat frame = LookRotation(aim.forward(), worldUp).value_or(aim.rotation());
  const glm::vec3 wanted = aim.position() + frame * offset;
  const float dt = world().clock.deltaTime;
  const bool glide = placed_;
  placed_ = true;
  // Exponential easing keeps the glide independent of frame rate: at followSpeed 5, 0.1 s closes
  // 39% of the gap to a still point, in one frame or two.
  const float blend = glide ? 1.0f - std::exp(-followSpeed * dt) : 1.0f;
  const glm::vec3 place = glm::mix(transform().position(), wanted, blend);
  transform().SetPosition(place);

  const float maxBank = glm::radians(maxBankDegrees);
  // At the defaults a 60 degree bank leans the picture 21 degrees; 120 would give 42 and is held
  // at 30.
  const float wantedBank = glm::clamp(bankShare * BankOf(aim), -maxBank, maxBank);
  bank_ = glide ? bank_ + (wantedBank - bank_) * (1.0f - std::exp(-bankSpeed * dt)) : wantedBank;
  const glm::vec3 look = aim.position() - place;
  const glm::vec3 across = glm::cross(worldUp, look);
  if (glm::length(across) < 1e-6f) return;  // straight above or below: keep the last facing
  const glm::vec3 right = glm::normalize(across);
  const glm::vec3 levelUp = glm::normalize(glm::cross(look, right));
  const glm::vec3 up = levelUp * std::cos(bank_) + right * std::sin(bank_);
  if (auto facing = LookRotation(look, up)) transform().SetRotation(*facing);
}

}  // namespace contrail
