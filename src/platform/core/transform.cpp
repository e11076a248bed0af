#include "platform/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "platform/core/scene_object.h"

namespace contrail {

glm::mat4 Transform::LocalToWorld() const {
  // Translation × rotation × scale, put together column by column: the same
  // numbers as the two matrix products, which cost more than the rest of
  // most lookups of a pose.
  glm::mat4 local = glm::mat4_cast(localRotation);
  local[0] *= localScale.x;
  local[1] *= localScale.y;
  local[2] *= localScale.z;
  local[3] = glm::vec4(localPosition, 1.0f);
  const Transform* p = parent();
  return p ? p->LocalToWorld() * local : local;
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
  return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.0f));
}

}  // namespace contrail
