#include "frontend/hud_horizon.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

namespace contrail::frontend {
namespace {

// Half the width of a rung, as a turn of heading either side of the view's.
constexpr float kRungHalfDegrees = 4.0f;
constexpr float kHorizonHalfDegrees = 20.0f;
// The horizon is drawn this many times its measured span, past the picture's sides.
constexpr float kHorizonStretch = 8.0f;

glm::vec3 Direction(float headingRadians, float elevationRadians) {
  return {std::sin(headingRadians) * std::cos(elevationRadians), std::sin(elevationRadians),
          std::cos(headingRadians) * std::cos(elevationRadians)};
}

}  // namespace

std::vector<LadderRung> HorizonRungs(const CameraView& view, int stepDegrees, int maxDegrees) {
  std::vector<LadderRung> rungs;
  if (stepDegrees <= 0) return rungs;
  // The camera looks along view space's -Z; its heading is that, seen from above.
  const glm::vec3 forward = glm::inverse(glm::mat3(view.view)) * glm::vec3(0, 0, -1);
  if (std::abs(forward.x) + std::abs(forward.z) < 1e-6f) return rungs;
  const float heading = std::atan2(forward.x, forward.z);
  const float reach = view.farPlane * 0.5f;
  for (int degrees = -maxDegrees; degrees <= maxDegrees; degrees += stepDegrees) {
    const float elevation = glm::radians(static_cast<float>(degrees));
    const float half = glm::radians(degrees == 0 ? kHorizonHalfDegrees : kRungHalfDegrees);
    const ScreenPoint left =
        ToScreen(view, view.position + Direction(heading - half, elevation) * reach);
    const ScreenPoint right =
        ToScreen(view, view.position + Direction(heading + half, elevation) * reach);
    if (left.behind || right.behind) continue;
    LadderRung rung{left.at, right.at, degrees};
    if (degrees == 0) {
      const glm::vec2 middle = (left.at + right.at) * 0.5f;
      rung.from = middle + (left.at - middle) * kHorizonStretch;
      rung.to = middle + (right.at - middle) * kHorizonStretch;
    }
    rungs.push_back(rung);
  }
  return rungs;
}

}  // namespace contrail::frontend
