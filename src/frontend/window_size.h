#pragma once
// The window's size when the game opens: the size and fullscreen state the
// player left it in ("window.json" in the data folder, written as the game
// ends), or else the largest 16:9 size within 90 % of the display, at most
// 1280 x 720.
//
//   {"width": 1600, "height": 900, "fullscreen": false}
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

namespace contrail {
class DataFolder;
}

namespace contrail::frontend {

struct WindowPlacement {
  static constexpr const char* kFile = "window.json";
  int width = 0, height = 0;
  bool fullscreen = false;
};

// The size to open at on a display with this much usable room; a remembered
// size is kept (the player chose it) but never larger than the display.
glm::ivec2 OpeningSize(glm::ivec2 display, const std::optional<WindowPlacement>& remembered);

// Nothing without a file; a file that cannot be used is reported on one
// error line and ignored.
std::optional<WindowPlacement> ParseWindowPlacement(std::string_view text);
std::optional<WindowPlacement> LoadWindowPlacement(const DataFolder& folder);
void SaveWindowPlacement(DataFolder& folder, const WindowPlacement& placement);

}  // namespace contrail::frontend
