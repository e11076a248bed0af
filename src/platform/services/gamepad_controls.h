#pragma once
// A game controller as the engine's input: the left stick is the stick (up
// pushes it up, as on the keyboard), the right trigger fires, the left
// trigger brakes, and the buttons hold the virtual controls. Readings inside
// the dead zone count as rest, so a worn stick does not drift the plane.
#include <array>
#include <optional>
#include <string_view>

namespace contrail {

class Input;

enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};

// The virtual control a button holds, or empty ("Start" is a key instead).
std::string_view ButtonForPad(PadButton button);
// "Pad A", "Pad Down", ...: the key each button also is, for the panels.
std::string_view KeyForPad(PadButton button);
// The button named `name`: its key without "Pad " and without blanks ("A",
// "Down", "LeftShoulder"), if any.
std::optional<PadButton> PadButtonNamed(std::string_view name);

class GamepadControls {
 public:
  static constexpr float kTriggerPressed = 0.5f;

  // `invertY` turns the stick's pitch over; stick readings within `deadZone`
  // of the centre are rest.
  explicit GamepadControls(float deadZone = 0.15f, bool invertY = false)
      : deadZone_(deadZone), invertY_(invertY) {}

  // `value` -1..1 for the sticks (down and right positive, as controllers
  // report them), 0..1 for the triggers.
  void Axis(Input& input, PadAxis axis, float value);
  void Button(Input& input, PadButton button, bool down);
  // The controller went away: everything it held lets go.
  void ReleaseAll(Input& input);

 private:
  std::array<float, static_cast<int>(PadAxis::Count)> axes_{};
  std::array<bool, static_cast<int>(PadButton::Count)> buttons_{};
  bool fireTrigger_ = false, brakeTrigger_ = false;
  float deadZone_;
  bool invertY_;
};

}  // namespace contrail
