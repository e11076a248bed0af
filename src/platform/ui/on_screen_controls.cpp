#include "platform/ui/on_screen_controls.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/world.h"
#include "platform/services/input.h"

namespace contrail {
namespace {

Input* InputOf(const Component& control) { return control.world().services.Find<Input>(); }

}  // namespace

void VirtualButton::OnHoldChanged() {
  if (Input* input = InputOf(*this)) input->SetButton(button, IsHeld());
}

// Let go, the stick returns to the centre.
void Joystick::OnHoldChanged() {
  if (!IsHeld()) Write({0, 0});
}

void Joystick::Move(glm::vec2 axes) {
  PointerDown();
  if (!IsHeld()) return;
  // Clamped as the input clamps the stick; not-a-number counts as the centre.
  for (int i = 0; i < 2; ++i)
    axes[i] = std::isnan(axes[i]) ? 0.0f : std::clamp(axes[i], -1.0f, 1.0f);
  if (axes == axes_) return;
  Write(axes);
  onMove.Invoke();
}

void Joystick::DragTo(glm::vec2 pixels) {
  glm::vec2 axes = radius > 0 ? (pixels - center) / radius : glm::vec2(0, 0);
  // The knob stops at the rim, so a diagonal drag is no stronger than a straight one.
  if (const float length = glm::length(axes); length > 1) axes /= length;
  Move(axes);
}

void Joystick::Write(glm::vec2 axes) {
  axes_ = axes;
  if (Input* input = InputOf(*this)) input->SetStick(axes.x, axes.y);
}

}  // namespace contrail
