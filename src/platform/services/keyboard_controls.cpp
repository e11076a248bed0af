/*
 * Tracks which keys are down and turns each change into writes on an Input: first the key itself,
 * then the control it is bound to. ReleaseAll goes through Key as well, so its releases take the
 * same path. Buttons and stick are worked out from the whole set of held keys, not from the key
 * that changed, so held_ must be updated before either is written.
 */
#include "platform/services/keyboard_controls.h"

#include <utility>

#include "platform/services/input.h"

namespace contrail {
namespace {

bool IsStickControl(std::string_view control) { return control.starts_with("Stick"); }

}  // namespace

KeyboardControls::KeyboardControls(ControlSettings settings) : settings_(std::move(settings)) {}

std::string_view KeyboardControls::ControlFor(std::string_view key) const {
  const auto bound = settings_.keys.find(key);
  return bound == settings_.keys.end() ? std::string_view() : std::string_view(bound->second);
}

std::string KeyboardControls::KeyFor(std::string_view control) const {
  std::string best;
  for (const auto& [key, bound] : settings_.keys)
    if (bound == control && (best.empty() || key.size() < best.size())) best = key;
  return best;
}

void KeyboardControls::Key(Input& input, std::string_view key, bool down) {
  if (key.empty() || held_.contains(key) == down) return;
  if (down)
    held_.emplace(key);
  else
    held_.erase(held_.find(key));
  input.SetKey(key, down);
  const std::string_view control = ControlFor(key);
  if (control.empty()) return;
  // Only the stick's keys write the stick, so the on-screen joystick keeps it otherwise.
  if (IsStickControl(control)) {
    WriteStick(input);
    return;
  }
  // Two keys may hold one control: it lets go when the last of them does.
  bool anyHeld = false;
  for (const std::string& heldKey : held_) anyHeld = anyHeld || ControlFor(heldKey) == control;
  input.SetButton(control, anyHeld);
}

// The name is copied because Key erases the set's element and goes on using the name afterwards.
void KeyboardControls::ReleaseAll(Input& input) {
  while (!held_.empty()) Key(input, std::string(*held_.begin()), false);
}

void KeyboardControls::WriteStick(Input& input) const {
  float x = 0, y = 0;
  // Opposite directions cancel to 0. Two keys on StickLeft sum to -2, which SetStick clamps to -1.
  for (const std::string& key : held_) {
    const std::string_view control = ControlFor(key);
    if (control == "StickLeft") x -= 1;
    if (control == "StickRight") x += 1;
    if (control == "StickDown") y -= 1;
    if (control == "StickUp") y += 1;
  }
  input.SetStick(x, settings_.invertY ? -y : y, Input::StickSource::Keys);
}

}  // namespace contrail
