#pragma once
// The player's controls: which key holds which control, whether the stick's
// pitch is inverted, and the controller's dead zone. Read at start from
// "controls.json" in the data folder:
//
//   {"keys": {"J": "FireBool", "Space": ""}, "invertY": true, "deadZone": 0.2}
//
// "keys" changes single keys over the defaults ("" unbinds one); a control is
// a virtual control name or one of the stick's StickUp, StickDown, StickLeft,
// StickRight. "mouseFlight" steers the plane toward the pointer. A file that
// cannot be used (not JSON, a wrong type, an unknown setting, over 64 KiB) is
// reported on one error line and the defaults are played with; a binding of
// an unknown key or to an unknown control is reported on a line of its own
// and skipped, the rest of the file used. No file at all is the defaults.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace contrail {

class DataFolder;

struct ControlSettings {
  static constexpr const char* kFile = "controls.json";
  static constexpr std::uintmax_t kMaxBytes = 64 * 1024;  // a hand-written file is far smaller

  // Key name (the window system's: "Space", "Left Shift", "Q") to control.
  std::map<std::string, std::string, std::less<>> keys;
  bool invertY = false;
  // Flying by the mouse: the plane steers toward the pointer (the window only).
  bool mouseFlight = false;
  float deadZone = 0.15f;

  static ControlSettings Defaults();
};

// The settings in `text`, or the defaults after an error line naming `source`.
ControlSettings ParseControls(std::string_view text, std::string_view source);
ControlSettings LoadControls(const DataFolder& folder);

}  // namespace contrail
