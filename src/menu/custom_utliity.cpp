/*
 * Overwrites an object's position and rotation relative to its parent; the old values are
 * replaced, not added to.
 */
#include "menu/custom_utliity.h"

namespace contrail {

void CustomUtliity::SetLocalPosition(SceneObject& target, const glm::vec3& localPosition,
                                     const glm::vec3& localEulerAngles) {
  target.transform().localPosition = localPosition;
  target.transform().SetLocalEulerAngles(localEulerAngles);
}

}  // namespace contrail
