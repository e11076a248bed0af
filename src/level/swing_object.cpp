#include "level/swing_object.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace contrail {

void SwingObject::OnFrame() {
  float c = count + world().clock.deltaTime * 10;
  // Past a full turn the phase restarts at 0: the excess is dropped.
  if (c > 360) c = 0;
  count = c;
  const float x = std::sin(c * glm::pi<float>() / 180) * max;
  const glm::vec3 at = transform().position();
  transform().SetPosition({x, at.y, at.z});
}

}  // namespace contrail
