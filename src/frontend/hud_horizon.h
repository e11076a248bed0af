#pragma once
// The horizon and pitch ladder as the camera sees them: each rung is where
// its elevation lies on the screen, level with the world's horizon, so the
// lines lean and climb with the view. The horizon runs across the picture;
// the rungs above and below it are short and carry their degrees.
#include <glm/vec2.hpp>
#include <vector>

#include "frontend/view_math.h"

namespace contrail::frontend {

struct LadderRung {
  glm::vec2 from{0.0f}, to{0.0f};  // logical pixels, from the bottom-left corner
  int degrees = 0;                 // elevation: 0 the horizon, positive above it
};

// Rungs every `stepDegrees` up to `maxDegrees` above and below the horizon;
// none for an elevation the camera cannot see (behind it).
std::vector<LadderRung> HorizonRungs(const CameraView& view, int stepDegrees, int maxDegrees);

}  // namespace contrail::frontend
