/*
 * Refuses degenerate input before normalizing, then lets glm build the rotation.
 */
#include "platform/math/look_rotation.h"

#include <glm/geometric.hpp>

namespace contrail {

std::optional<glm::quat> LookRotation(const glm::vec3& direction, const glm::vec3& up) {
  constexpr float kTiny = 1e-6f;
  if (glm::dot(direction, direction) < kTiny || glm::dot(up, up) < kTiny) return std::nullopt;
  const glm::vec3 forward = glm::normalize(direction);
  const glm::vec3 side = glm::cross(glm::normalize(up), forward);
  // The squared sine of the angle between the two, so within about 0.06 degrees of parallel or
  // opposite there is no answer.
  if (glm::dot(side, side) < kTiny) return std::nullopt;
  // Left-handed axes: +X right = up × forward.
  return glm::quatLookAtLH(forward, glm::normalize(up));
}

}  // namespace contrail
