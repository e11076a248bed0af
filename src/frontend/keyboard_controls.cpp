#include "frontend/keyboard_controls.h"

#include <array>
#include <utility>

#include "platform/services/input.h"

namespace contrail::frontend {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kButtons{{
    {"Space", "FireBool"},
    {"C", "ChaseBool"},
    {"Left Shift", "Boost"},
    {"Right Shift", "Boost"},
    {"Q", "YawLeft"},
    {"E", "YawRight"},
    {"R", "ThrottleUp"},
    {"PageUp", "ThrottleUp"},
    {"F", "ThrottleDown"},
    {"PageDown", "ThrottleDown"},
    {"B", "Brake"},
    {"V", "CameraBool"},
}};

// Each stick axis: the keys that push it to -1 and to +1.
struct AxisKeys {
  std::string_view negative[2];
  std::string_view positive[2];
};
constexpr AxisKeys kStickX{{"Left", "A"}, {"Right", "D"}};
constexpr AxisKeys kStickY{{"Down", "S"}, {"Up", "W"}};

bool IsStickKey(std::string_view key) {
  for (const AxisKeys* axis : {&kStickX, &kStickY})
    for (int i = 0; i < 2; ++i)
      if (key == axis->negative[i] || key == axis->positive[i]) return true;
  return false;
}

}  // namespace

std::string_view ButtonForKey(std::string_view key) {
  for (const auto& [bound, button] : kButtons)
    if (bound == key) return button;
  return {};
}

void KeyboardControls::Key(Input& input, std::string_view key, bool down) {
  if (key.empty() || held_.contains(key) == down) return;
  if (down)
    held_.emplace(key);
  else
    held_.erase(held_.find(key));
  input.SetKey(key, down);
  const std::string_view button = ButtonForKey(key);
  // Two keys may hold one control: it lets go when the last of them does.
  if (!button.empty()) {
    bool anyHeld = false;
    for (const auto& [bound, control] : kButtons)
      anyHeld = anyHeld || (control == button && held_.contains(bound));
    input.SetButton(button, anyHeld);
  }
  // Only the stick keys write the stick, so the on-screen joystick keeps it otherwise.
  if (IsStickKey(key)) WriteStick(input);
}

void KeyboardControls::ReleaseAll(Input& input) {
  while (!held_.empty()) Key(input, std::string(*held_.begin()), false);
}

void KeyboardControls::WriteStick(Input& input) const {
  const auto axis = [this](const AxisKeys& keys) {
    float value = 0;
    for (int i = 0; i < 2; ++i) {
      if (held_.contains(keys.negative[i])) value -= 1;
      if (held_.contains(keys.positive[i])) value += 1;
    }
    return value;
  };
  input.SetStick(axis(kStickX), axis(kStickY));
}

}  // namespace contrail::frontend
