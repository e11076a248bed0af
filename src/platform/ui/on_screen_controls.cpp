#include "platform/ui/on_screen_controls.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <utility>

#include "platform/core/world.h"
#include "platform/services/input.h"
#include "platform/ui/widget_presses.h"

namespace contrail {
namespace {

Input* InputOf(const Component& control) { return control.world().services.Find<Input>(); }

}  // namespace

void VirtualButton::OnHoldChanged() {
  if (Input* input = InputOf(*this)) input->SetButton(button, IsHeld());
}

// Let go, the knob returns to the centre and the stick is the device's again.
void Joystick::OnHoldChanged() {
  if (IsHeld()) return;
  axes_ = {0, 0};
  if (!std::exchange(followingDevice_, false))
    if (Input* input = InputOf(*this)) input->ReleaseTouchStick();
}

void Joystick::OnFrame() {
  const Input* input = InputOf(*this);
  if (!input) return;
  const glm::vec2 device = input->deviceStick();
  const bool deflected = device != glm::vec2(0, 0);
  if (followingDevice_) {
    if (deflected)
      Follow(device);
    else
      PointerUp();
  } else if (deflected && !IsHeld()) {
    followingDevice_ = true;
    PointerDown();
    if (IsHeld())
      Follow(device);
    else
      followingDevice_ = false;
  }
}

void Joystick::Follow(glm::vec2 axes) {
  if (axes == axes_) return;
  axes_ = axes;
  onMove.Invoke();
}

void Joystick::Move(glm::vec2 axes) {
  const WidgetPresses::Call call(*this, WidgetPress::Kind::Move, axes);
  PointerDown();
  if (!IsHeld()) return;
  followingDevice_ = false;  // a pointer takes the knob over from the keys
  // Clamped as the input clamps the stick; not-a-number counts as the centre.
  for (int i = 0; i < 2; ++i)
    axes[i] = std::isnan(axes[i]) ? 0.0f : std::clamp(axes[i], -1.0f, 1.0f);
  if (axes == axes_) return;
  Write(axes);
  onMove.Invoke();
}

void Joystick::DragTo(glm::vec2 pixels) {
  const WidgetPresses::Call call(*this, WidgetPress::Kind::Drag, pixels);
  glm::vec2 axes = radius > 0 ? (pixels - center) / radius : glm::vec2(0, 0);
  // The knob stops at the rim, so a diagonal drag is no stronger than a straight one.
  if (const float length = glm::length(axes); length > 1) axes /= length;
  Move(axes);
}

void Joystick::Write(glm::vec2 axes) {
  axes_ = axes;
  if (Input* input = InputOf(*this)) input->SetTouchStick(axes);
}

void PointerStick::Steer(glm::vec2 axes) {
  axes = glm::clamp(axes, glm::vec2(-1.0f), glm::vec2(1.0f));
  if (std::isnan(axes.x) || std::isnan(axes.y)) axes = {0, 0};
  if (Input* input = InputOf(*this)) input->SetStick(axes.x, axes.y);
  if (axes == axes_) return;
  axes_ = axes;
  onMove.Invoke();
}

void PointerStick::OnDisable() {
  axes_ = {0, 0};
  if (Input* input = InputOf(*this)) input->SetStick(0, 0);
}

}  // namespace contrail
