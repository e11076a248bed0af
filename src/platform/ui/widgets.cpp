/*
 * Runs the widgets' state changes and the listeners bound to them. Each pointer action first
 * checks whether it applies, then holds a WidgetPresses::Call until its listeners return, so calls
 * they set off count as nested.
 */
#include "platform/ui/widgets.h"

#include <algorithm>

#include "platform/ui/widget_presses.h"

namespace contrail {

void Event::AddListener(std::function<void()> listener) {
  listeners_.push_back(std::move(listener));
}

void Event::Invoke() const {
  const auto listeners = listeners_;
  for (const auto& listener : listeners)
    if (listener) listener();
}

void Event::Clear() { listeners_.clear(); }

float Image::DrawnFill() const {
  // Negated so that NaN, which fails every ordered comparison, gives 0 as well; 1.7 passes on and
  // is cut to 1.
  if (!(fillAmount > 0)) return 0;
  return std::min(fillAmount, 1.0f);
}

// Each call told to a replay only when it does something.
void PointerTarget::PointerDown() {
  if (held_ || !MayPress()) return;
  const WidgetPresses::Call call(*this, WidgetPress::Kind::Down);
  held_ = true;
  OnHoldChanged();
  onPointerDown.Invoke();
}

void PointerTarget::PointerUp() {
  if (!held_) return;
  const WidgetPresses::Call call(*this, WidgetPress::Kind::Up);
  // Cleared before the listeners run, so one that disables this widget re-enters through OnDisable
  // and stops at the check above.
  held_ = false;
  OnHoldChanged();
  onPointerUp.Invoke();
}

bool Button::Press() {
  if (!IsPressable()) return false;
  const WidgetPresses::Call call(*this, WidgetPress::Kind::Click);
  onClick.Invoke();
  return true;
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn) return;
  isOn = on;
  const auto listeners = onValueChanged;
  for (const auto& listener : listeners)
    if (listener) listener(on);
}

}  // namespace contrail
