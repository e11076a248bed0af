/*
 * Translates raw controller readings into stick, key and virtual-button calls on the engine's
 * Input. Axis and Button remember the last state, so unchanged triggers and buttons send nothing,
 * while a left stick reading is combined with the other axis's stored value. Fire has two holders,
 * the right trigger and A, and each handler consults the other's state before letting it go.
 */
#include "platform/services/gamepad_controls.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "platform/services/input.h"

namespace contrail {
namespace {

// Share of a deflection that answers in proportion; the rest grows with its
// cube, so small corrections stay small and the rim is still full.
constexpr float kLinearShare = 0.35f;

// Rescaled past the dead zone, so the stick still reaches full deflection,
// then shaped by the response curve.
glm::vec2 WithDeadZone(glm::vec2 v, float deadZone) {
  const float length = glm::length(v);
  // Also covers a dead zone of 0 with the stick at rest, where the division by length below would
  // be 0 by 0.
  if (!(length > deadZone)) return {0, 0};
  const float scaled = std::min(1.0f, (length - deadZone) / (1 - deadZone));
  // With a dead zone of 0.15, a length of 0.575 rescales to 0.5 and answers with 0.5 * (0.35 +
  // 0.65 * 0.25), about 0.256.
  const float curved = scaled * (kLinearShare + (1 - kLinearShare) * scaled * scaled);
  return v / length * curved;
}

}  // namespace

std::string_view KeyForPad(PadButton button) {
  static constexpr std::string_view kKeys[] = {
      "Pad A",     "Pad B",        "Pad X",      "Pad Y",       "Pad Back",  "Pad Start",
      "Pad Left Shoulder", "Pad Right Shoulder", "Pad Up", "Pad Down", "Pad Left", "Pad Right"};
  // The names are picked by position, so they must follow the order of PadButton; this checks just
  // their number.
  static_assert(std::size(kKeys) == static_cast<std::size_t>(PadButton::Count));
  return kKeys[static_cast<std::size_t>(button)];
}

std::optional<PadButton> PadButtonNamed(std::string_view name) {
  for (int b = 0; b < static_cast<int>(PadButton::Count); ++b) {
    std::string word(KeyForPad(static_cast<PadButton>(b)).substr(4));
    std::erase(word, ' ');  // one word: "LeftShoulder"
    if (word == name) return static_cast<PadButton>(b);
  }
  return std::nullopt;
}

std::string_view ButtonForPad(PadButton button) {
  switch (button) {
    case PadButton::A:
      return "FireBool";
    case PadButton::B:
      return "ChaseBool";
    case PadButton::X:
      return "Boost";
    case PadButton::Y:
      return "Ignition";
    case PadButton::DpadLeft:
      return "Objective";
    case PadButton::LeftShoulder:
      return "YawLeft";
    case PadButton::RightShoulder:
      return "YawRight";
    case PadButton::DpadUp:
      return "ThrottleUp";
    case PadButton::DpadDown:
      return "ThrottleDown";
    // Start, Back and DpadRight hold no control.
    default:
      return {};
  }
}

void GamepadControls::Axis(Input& input, PadAxis axis, float value) {
  if (!std::isfinite(value)) value = 0;
  axes_[static_cast<int>(axis)] = value;
  switch (axis) {
    case PadAxis::LeftX:
    case PadAxis::LeftY: {
      // The dead zone is a circle, so both axes are needed whichever one moved; y changes sign
      // because the controller reports down as positive.
      const glm::vec2 stick = WithDeadZone(
          {axes_[static_cast<int>(PadAxis::LeftX)], -axes_[static_cast<int>(PadAxis::LeftY)]},
          deadZone_);
      input.SetStick(stick.x, invertY_ ? -stick.y : stick.y);
      break;
    }
    case PadAxis::RightTrigger:
      // Acts just on crossing the half: 0.6, 0.7, 0.4 gives one press and one release.
      if ((value >= kTriggerPressed) != fireTrigger_) {
        fireTrigger_ = !fireTrigger_;
        input.SetButton("FireBool", fireTrigger_ || buttons_[static_cast<int>(PadButton::A)]);
      }
      break;
    case PadAxis::LeftTrigger:
      if ((value >= kTriggerPressed) != brakeTrigger_) {
        brakeTrigger_ = !brakeTrigger_;
        input.SetButton("Brake", brakeTrigger_);
      }
      break;
    default:
      break;
  }
}

void GamepadControls::Button(Input& input, PadButton button, bool down) {
  bool& held = buttons_[static_cast<int>(button)];
  if (held == down) return;
  held = down;
  if (button == PadButton::Start || button == PadButton::Back) {
    input.SetKey("Escape", down);
    return;
  }
  // The front panel's keys: A presses, the D-pad moves the focus.
  input.SetKey(KeyForPad(button), down);
  const std::string_view control = ButtonForPad(button);
  if (control.empty()) return;
  // The trigger and A both fire: the gun stops when neither holds it.
  input.SetButton(control, down || (button == PadButton::A && fireTrigger_));
}

void GamepadControls::ReleaseAll(Input& input) {
  for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
    Button(input, static_cast<PadButton>(b), false);
  // If A and the trigger were both held, releasing A above still left FireBool on; this turns it
  // off.
  Axis(input, PadAxis::RightTrigger, 0);
  Axis(input, PadAxis::LeftTrigger, 0);
  Axis(input, PadAxis::LeftX, 0);
  Axis(input, PadAxis::LeftY, 0);
}

}  // namespace contrail
