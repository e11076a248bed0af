#pragma once
// The player's controls: which key holds which control, whether the stick's
// pitch is inverted, and the controller's dead zone. Read at start from
// "controls.json" in the data folder:
//
//   {"keys": {"J": "FireBool", "Space": ""}, "invertY": true, "deadZone": 0.2}
//
// "keys" changes single keys over the defaults ("" unbinds one); a control is
// a virtual control name or one of the stick's StickUp, StickDown, StickLeft,
// StickRight. A file that cannot be used is reported on one error line and
// the defaults are played with; no file at all is the defaults.
#include <map>
#include <string>
#include <string_view>

namespace contrail {

class DataFolder;

struct ControlSettings {
  static constexpr const char* kFile = "controls.json";

  // Key name (the window system's: "Space", "Left Shift", "Q") to control.
  std::map<std::string, std::string, std::less<>> keys;
  bool invertY = false;
  float deadZone = 0.15f;

  static ControlSettings Defaults();
};

// The settings in `text`, or the defaults after an error line naming `source`.
ControlSettings ParseControls(std::string_view text, std::string_view source);
ControlSettings LoadControls(const DataFolder& folder);

}  // namespace contrail
