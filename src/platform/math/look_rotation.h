#pragma once
// The rotation that points an object's +Z along a direction with its +Y as
// close to `up` as it can be, for cameras and vehicles that face something.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace contrail {

// None when the direction is (nearly) zero or parallel to `up`, where no
// single rotation answers; callers then keep the rotation they have.
std::optional<glm::quat> LookRotation(const glm::vec3& direction, const glm::vec3& up);

}  // namespace contrail
