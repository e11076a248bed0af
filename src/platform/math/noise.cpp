/*
 * Samples glm's gradient noise and remaps it: -0.5 becomes 0.25.
 */
#include "platform/math/noise.h"

#include <glm/gtc/noise.hpp>
#include <glm/vec2.hpp>

namespace contrail::noise {

float Perlin(float x, float y) { return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y)); }

}  // namespace contrail::noise
