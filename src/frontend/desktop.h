#pragma once
// The desktop game: a resizable SDL2 window with an OpenGL 3.3 core context
// (through libepoxy) that draws the world and its widgets each frame, plays
// its sound, and turns keyboard and mouse into the engine's input.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frontend/window_size.h"

namespace contrail {
class Engine;
}

namespace contrail::frontend {

struct DesktopOptions {
  int width = 1280, height = 720;
  // Opens at a size that fits the display, or as the player last left it
  // (`remembered`), instead of width x height.
  bool fitDisplay = false;
  std::optional<WindowPlacement> remembered;
  // Writes a PNG of the window once this much game time has passed, then
  // asks the game to quit.
  std::optional<std::filesystem::path> screenshot;
  double screenshotAfter = 1;
  // Ends after this many frames and prints the median and 99th percentile
  // frame time (for the benchmark); 0 runs until the game quits.
  int measureFrames = 0;
  bool vsync = true;
  // Around each frame of the world, after the window's events have reached
  // the input: a replay's recorder.
  std::function<void(Engine&, double dtReal)> beforeWorldFrame;
  std::function<void(Engine&)> afterWorldFrame;
};

// True when a window can be opened: a display is named in the environment.
// Inline, so the headless program asks without linking the front end.
inline bool DisplayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

class DesktopWindow {
 public:
  // Nothing, after an error line, when the window or its context cannot be made.
  static std::unique_ptr<DesktopWindow> Open(const DesktopOptions& options);
  ~DesktopWindow();

  // One frame of `engine`'s world, `dtReal` seconds long: the window's
  // events first (closing the window quits the game), then the frame, drawn
  // and shown, then the sound. The caller ends the input's frame.
  void Frame(Engine& engine, double dtReal);
  // Lets go of what belongs to `engine`'s world, before that engine ends.
  void Forget(Engine& engine);
  // False once a screenshot could not be written.
  bool ok() const;
  // The window's size out of fullscreen (in the window system's units) and
  // whether it is fullscreen, to open it so next time.
  WindowPlacement Placement() const;

 private:
  class Parts;
  explicit DesktopWindow(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
};

// Shows why the game could not start in a message box, when there is a
// display; a start from a desktop menu has no terminal to read it in.
void ShowStartFailure(const std::string& line);

// Plays `engine` (set up, its first scene booted) in a window on a measured
// frame clock until the game quits or the window closes. Unless it takes a
// screenshot or measures frames (both at width x height), the window fits
// the display and its placement is kept in the data folder's window.json. 0 on a normal end,
// 1 when the window cannot be opened or the screenshot not be written.
int RunDesktop(Engine& engine, const DesktopOptions& options);

}  // namespace contrail::frontend
