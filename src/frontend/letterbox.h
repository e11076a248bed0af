#pragma once
// The game draws to a fixed-aspect picture; a window of another shape shows
// it as large as fits, centred, with bars on the long sides.
#include <glm/vec2.hpp>

namespace contrail::frontend {

// The logical screen the game lays its widgets and cameras out on.
inline constexpr int kLogicalWidth = 1280;
inline constexpr int kLogicalHeight = 720;

// Pixels of the window, from the bottom-left corner.
struct Viewport {
  int x = 0, y = 0, width = 0, height = 0;
};

// The largest viewport of the logical aspect inside a window of that many
// pixels. A window with no area gives an empty viewport.
Viewport Letterbox(int windowWidth, int windowHeight);

// A window point (pixels from the top-left, as the window system reports
// them) in logical pixels from the bottom-left; nothing when it lies on a bar.
bool WindowToLogical(const Viewport& viewport, int windowHeight, glm::vec2 window,
                     glm::vec2& logical);

}  // namespace contrail::frontend
