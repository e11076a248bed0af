/*
 * Reports pointer calls on widgets to a listener and makes reported calls again. A Call stands
 * around a widget's own handling, and the shared depth count tells an outermost call from those
 * nested in it. IndexOf and Apply use the same lookup, so a record leads back to its widget while
 * the same widgets of that name are active.
 */
#include "platform/ui/widget_presses.h"

#include "platform/core/world.h"
#include "platform/ui/on_screen_controls.h"
#include "platform/ui/widget_lookup.h"
#include "platform/ui/widgets.h"

namespace contrail {
namespace {

// The widget's place among the active pointer targets of its name; -1 when
// it is not one of them (an inactive widget, which ignores the call anyway).
std::int64_t IndexOf(World& world, const PointerTarget& widget) {
  const std::string& name = widget.object().name();
  for (std::int64_t i = 0;; ++i) {
    const PointerTarget* found = FindPointerTarget(world, name, i);
    if (!found) return -1;
    if (found == &widget) return i;
  }
}

}  // namespace

WidgetPresses::Call::Call(PointerTarget& widget, WidgetPress::Kind kind, glm::vec2 at) {
  WidgetPresses* presses = widget.world().services.Find<WidgetPresses>();
  if (!presses) return;
  presses_ = presses;
  // The depth rises even when nobody is listening, because the destructor lowers it whenever
  // presses_ is set. A release caused by a click's listener finds depth 1 and goes untold.
  if (presses->depth_++ > 0 || !presses->listening || !presses->listener) return;
  const std::int64_t index = IndexOf(widget.world(), widget);
  if (index >= 0) presses->listener({kind, widget.object().name(), index, at});
}

WidgetPresses::Call::~Call() {
  if (presses_) --presses_->depth_;
}

bool Apply(World& world, const WidgetPress& press) {
  PointerTarget* widget = FindPointerTarget(world, press.name, press.index);
  if (!widget) return false;
  switch (press.kind) {
    case WidgetPress::Kind::Down:
      widget->PointerDown();
      return true;
    case WidgetPress::Kind::Up:
      widget->PointerUp();
      return true;
    case WidgetPress::Kind::Click:
      // True means the widget was found, not that it took the press: Press may refuse, and a
      // widget of another type is left alone.
      if (auto* button = dynamic_cast<Button*>(widget)) button->Press();
      return true;
    case WidgetPress::Kind::Move:
      if (auto* stick = dynamic_cast<Joystick*>(widget)) stick->Move(press.at);
      return true;
    case WidgetPress::Kind::Drag:
      if (auto* stick = dynamic_cast<Joystick*>(widget)) stick->DragTo(press.at);
      return true;
  }
  return false;
}

}  // namespace contrail
