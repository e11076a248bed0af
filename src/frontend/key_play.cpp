#include "frontend/key_play.h"

#include <algorithm>
#include <cmath>

#include "frontend/letterbox.h"

#include "platform/core/scene_object.h"
#include "platform/services/keyboard_controls.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/on_screen_controls.h"
#include "platform/ui/widgets.h"

namespace contrail::frontend {
namespace {

bool IsTouchControl(const SceneObject& o) {
  if (o.GetComponent<Joystick>() || o.GetComponent<VirtualButton>()) return true;
  const ControlShortcut* shortcut = o.GetComponent<ControlShortcut>();
  return shortcut && shortcut->touchOnly;
}

// A lesson shows its hint (a picture on the control) while it is about it.
bool LessonPointsAt(const SceneObject& control) {
  return std::any_of(control.children().begin(), control.children().end(), [](SceneObject* c) {
    const Image* image = c->GetComponent<Image>();
    return c->activeInHierarchy() && image && image->enabled();
  });
}

bool Hidden(const SceneObject* o) {
  for (int depth = 0; o && depth < 2; ++depth, o = o->parent())
    if (IsTouchControl(*o)) return !LessonPointsAt(*o);
  return false;
}

}  // namespace

void HideTouchControls(std::vector<UiItem>& items) {
  std::erase_if(items, [](const UiItem& item) { return Hidden(item.object); });
}

glm::vec2 MouseFlightStick(glm::vec2 at) {
  const glm::vec2 screen(kLogicalWidth, kLogicalHeight);
  glm::vec2 offset = (at - screen * 0.5f) / (screen * 0.25f);
  // Up the screen is nose up, which the stick calls pulling back.
  offset.y = -offset.y;
  constexpr float kRest = 0.05f;
  for (int axis = 0; axis < 2; ++axis) {
    const float v = offset[axis];
    offset[axis] = std::abs(v) < kRest ? 0.0f : std::clamp(v, -1.0f, 1.0f);
  }
  return offset;
}

std::string KeySuffix(const KeyboardControls& keys, std::string_view control) {
  std::string key = keys.KeyFor(control);
  // Either Shift does: the caption says which key, not which side.
  for (const std::string_view side : {"Left ", "Right "})
    if (key.starts_with(side)) key.erase(0, side.size());
  return key.empty() ? std::string() : "  " + key;
}

}  // namespace contrail::frontend
