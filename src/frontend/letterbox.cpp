/*
 * Fits the logical picture into a window of any size and maps window points back into that
 * picture's coordinates.
 */
#include "frontend/letterbox.h"

#include <cmath>

namespace contrail::frontend {

Viewport Letterbox(int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return {};
  // Integer cross-multiplication, so a window of exactly the aspect gets no bar.
  const long long wide = static_cast<long long>(windowWidth) * kLogicalHeight;
  const long long tall = static_cast<long long>(windowHeight) * kLogicalWidth;
  Viewport v;
  // A 1920x1200 window gives wide 1382400 and tall 1536000, so the full width is kept, the height
  // becomes 1382400 / 1280 = 1080, and y is 60.
  if (wide > tall) {
    v.height = windowHeight;
    v.width = static_cast<int>(tall / kLogicalHeight);
  } else {
    v.width = windowWidth;
    v.height = static_cast<int>(wide / kLogicalWidth);
  }
  v.x = (windowWidth - v.width) / 2;
  v.y = (windowHeight - v.height) / 2;
  return v;
}

bool WindowToLogical(const Viewport& viewport, int windowHeight, glm::vec2 window,
                     glm::vec2& logical) {
  if (viewport.width <= 0 || viewport.height <= 0) return false;
  const float fromBottom = static_cast<float>(windowHeight) - window.y;
  const float u = (window.x - static_cast<float>(viewport.x)) / static_cast<float>(viewport.width);
  const float v =
      (fromBottom - static_cast<float>(viewport.y)) / static_cast<float>(viewport.height);
  // Both edges count as inside. The negated test also turns away a NaN, and `logical` keeps its
  // old value on failure.
  if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1)) return false;
  logical = {u * kLogicalWidth, v * kLogicalHeight};
  return true;
}

}  // namespace contrail::frontend
