#pragma once
// Small transform helper shared by the menu stages.
#include <glm/vec3.hpp>

#include "platform/core/scene_object.h"

namespace contrail {

class CustomUtliity {
 public:
  // Local position first, then local Euler angles (degrees).
  static void SetLocalPosition(SceneObject& target, const glm::vec3& localPosition,
                               const glm::vec3& localEulerAngles);
};

}  // namespace contrail
