/*
 * Turns clock readings into bounded frame lengths; a reading that is not finite gives 0 and leaves
 * last_ unchanged.
 */
#include "frontend/frame_clock.h"

#include <algorithm>
#include <cmath>

namespace contrail::frontend {

double FrameClock::Tick(double nowSeconds) {
  if (!std::isfinite(nowSeconds)) return 0;
  const double previous = last_.value_or(nowSeconds);
  last_ = nowSeconds;
  return std::clamp(nowSeconds - previous, 0.0, kMaxFrame);
}

}  // namespace contrail::frontend
