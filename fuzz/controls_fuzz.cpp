// controls.json on any bytes: it never throws, the dead zone it keeps is one
// the controller can use, and every binding it keeps, pressed and released,
// leaves the stick within its bounds and every control let go.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "platform/services/controls_file.h"
#include "platform/services/gamepad_controls.h"
#include "platform/services/input.h"
#include "platform/services/keyboard_controls.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace contrail;
  fuzz::QuietLog();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ControlSettings settings = ParseControls(text, "controls.json");
  fuzz::Require(settings.deadZone >= 0 && settings.deadZone < 1, "the dead zone is usable");
  Input input;
  KeyboardControls keys(settings);
  for (const auto& [key, control] : settings.keys) {
    fuzz::Require(!control.empty(), "an unbound key is dropped, not kept empty");
    keys.Key(input, key, true);
  }
  const glm::vec2 stick = input.stick();
  fuzz::Require(std::abs(stick.x) <= 1 && std::abs(stick.y) <= 1, "the stick stays within bounds");
  keys.ReleaseAll(input);
  for (const auto& [key, control] : settings.keys)
    fuzz::Require(!input.GetButton(control), "every control is let go");
  GamepadControls pad(settings.deadZone, settings.invertY);
  pad.Axis(input, PadAxis::LeftX, 1.0f);
  fuzz::Require(std::abs(input.stick().x) <= 1, "the controller's stick stays within bounds");
  return 0;
}
