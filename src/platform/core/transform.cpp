#include "platform/core/transform.h"

#include <atomic>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <type_traits>

#include "platform/core/scene_object.h"

namespace contrail {

namespace {
// Worlds may run on several threads (tests, benchmarks): marks stay unique across them.
std::atomic<std::uint64_t> lastMark{0};

}  // namespace

const Transform::WorldPose& Transform::Pose() const {
  const std::uint64_t parentMark = parent_ ? parent_->Pose().mark : 0;
  const Locals now{localPosition, localRotation, localScale};
  // Bit for bit (GCC and Clang compare the 40 bytes in place).
  if (pose_.mark != 0 && pose_.parentMark == parentMark &&
      std::memcmp(&pose_.madeFrom, &now, sizeof now) == 0)
    return pose_;
  Remake(now, parentMark);
  return pose_;
}

void Transform::Remake(const Locals& now, std::uint64_t parentMark) const {
  // Translation × rotation × scale, put together column by column: the same
  // numbers as the two matrix products, which cost more than the rest of
  // most lookups of a pose.
  glm::mat4 local = glm::mat4_cast(localRotation);
  local[0] *= localScale.x;
  local[1] *= localScale.y;
  local[2] *= localScale.z;
  local[3] = glm::vec4(localPosition, 1.0f);
  pose_.matrix = parent_ ? parent_->pose_.matrix * local : local;
  pose_.rotation = parent_ ? parent_->pose_.rotation * localRotation : localRotation;
  pose_.madeFrom = now;
  pose_.parentMark = parentMark;
  pose_.mark = lastMark.fetch_add(1, std::memory_order_relaxed) + 1;
}

void Transform::SetPosition(const glm::vec3& world) {
  const Transform* p = parent();
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(const glm::quat& world) {
  const Transform* p = parent();
  localRotation = p ? glm::inverse(p->rotation()) * world : world;
}

glm::quat Transform::FromEulerDegrees(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  // Applied to a vector: roll first, then pitch, then yaw.
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  localRotation = FromEulerDegrees(degrees);
}

glm::vec3 Transform::LocalEulerAngles() const {
  float yaw = 0, pitch = 0, roll = 0;
  glm::extractEulerAngleYXZ(glm::mat4_cast(localRotation), yaw, pitch, roll);
  return glm::degrees(glm::vec3(pitch, yaw, roll));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(Pose().matrix * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  const WorldPose& pose = Pose();
  if (pose.inverseMark != pose.mark) {
    pose_.inverse = glm::inverse(pose.matrix);
    pose_.inverseMark = pose.mark;
  }
  return glm::vec3(pose.inverse * glm::vec4(world, 1.0f));
}

}  // namespace contrail
