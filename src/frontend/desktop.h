#pragma once
// The desktop game: a resizable SDL2 window with an OpenGL 3.3 core context
// (through libepoxy), the frame loop on a measured clock, the world, widgets
// and sound drawn and played, and keyboard and mouse turned into input.
#include <filesystem>
#include <optional>
#include <string>

namespace contrail {
class Engine;
}

namespace contrail::frontend {

struct DesktopOptions {
  int width = 1280, height = 720;
  // Writes a PNG of the window once this much game time has passed, then ends.
  std::optional<std::filesystem::path> screenshot;
  double screenshotAfter = 1;
  // Ends after this many frames and prints the median and 99th percentile
  // frame time (for the benchmark); 0 runs until the game quits.
  int measureFrames = 0;
  bool vsync = true;
};

// True when a window can be opened: a display is named in the environment.
bool DisplayAvailable();

// Runs until the game quits or the window closes. The engine is set up and
// its first scene booted. 0 on a normal end, 1 when the window or context
// cannot be made or the screenshot cannot be written (with an error line).
int RunDesktop(Engine& engine, const DesktopOptions& options);

}  // namespace contrail::frontend
