/*
 * Turns a tree of widgets with authored rects into a flat list of items to draw. LayOutAuthored
 * walks the tree and gives each widget a role and text size from its components and its parent,
 * while on-screen controls go through AddControlItems. The order of the items matters, since
 * HitTest searches the same list from its end.
 */
#include "frontend/ui_authored.h"

#include <algorithm>

#include "frontend/hud_markers.h"
#include "platform/core/scene_object.h"
#include "platform/ui/on_screen_controls.h"
#include "platform/ui/widget_layout.h"
#include "platform/ui/widgets.h"

namespace contrail::frontend {
namespace {

constexpr float kDefaultText = 24;

// A label off any widget is a title if bold. A picture that is itself a button stays a Widget,
// even on another widget.
Role RoleOf(const SceneObject& o) {
  const SceneObject* parent = o.parent();
  const bool onWidget = parent && (parent->GetComponent<Image>() ||
                                   parent->GetComponent<PointerTarget>() ||
                                   parent->GetComponent<TextLabel>());
  const bool onButton = parent && parent->GetComponent<PointerTarget>();
  if (const TextLabel* label = o.GetComponent<TextLabel>()) {
    if (onWidget) return Role::Caption;
    return label->bold ? Role::Title : Role::Widget;
  }
  if (const Image* image = o.GetComponent<Image>(); image && onWidget && !o.GetComponent<PointerTarget>()) {
    if (!onButton) return Role::Fill;
    return image->sprite ? Role::Icon : Role::Badge;
  }
  return Role::Widget;
}

// Without an authored size the text takes half the height, up to 24: a rect 30 high gives 15, one
// 80 high gives 24.
float TextSizeOf(const SceneObject& o, const Rect& r) {
  const TextLabel* label = o.GetComponent<TextLabel>();
  if (label && label->fontSize > 0) return label->fontSize;
  return std::min(kDefaultText, std::max(r.height * 0.5f, 1.0f));
}

bool IsControl(const SceneObject& o) {
  return o.GetComponent<Joystick>() || o.GetComponent<VirtualButton>();
}

// A group of on-screen controls (pitch and roll buttons): its pictures are
// hints pointing at it, as on a single control.
bool HoldsControls(const SceneObject& o) {
  return std::any_of(o.children().begin(), o.children().end(),
                     [](const SceneObject* c) { return IsControl(*c); });
}

bool IsWidget(const SceneObject& o) {
  return o.GetComponent<TextLabel>() || o.GetComponent<Image>() || o.GetComponent<RawImage>() ||
         o.GetComponent<Toggle>() || o.GetComponent<ScrollBar>() || o.GetComponent<PointerTarget>();
}

}  // namespace

// The caption takes a quarter of the height within 14 to 26, so a button 96 high gets 24.
void AddControlItems(SceneObject& control, const Rect& at, std::vector<UiItem>& items) {
  if (control.GetComponent<Joystick>()) {
    items.push_back({&control, at});
  } else {
    items.push_back({&control, at, Role::Widget, 18});
    for (SceneObject* child : control.children())
      if (child->activeSelf() && child->GetComponent<TextLabel>())
        items.push_back({child, at, Role::Caption, std::clamp(at.height * 0.25f, 14.0f, 26.0f)});
  }
  PlaceHints(control, at, items);
}

void LayOutAuthored(SceneObject& root, std::vector<UiItem>& items) {
  const std::optional<Rect> rect = ScreenRectOf(root);
  if (!rect) return;
  PlaceTree(root, *rect, [&](SceneObject& o, const Rect& r) {
    if (o.GetComponent<WorldMarker>()) return false;  // placed over its target instead
    if (IsControl(o)) {
      AddControlItems(o, r, items);
      return false;
    }
    // Controls have to be handled before this line, or it would drop the group's own buttons. The
    // root is let through because its parent lies outside the tree being laid out.
    if (&o != &root && HoldsControls(*o.parent())) return false;  // a hint, placed below
    if (HoldsControls(o)) PlaceHints(o, r, items);
    if (const Backdrop* panel = o.GetComponent<Backdrop>()) {
      // Added before the panel so it lies behind it. Having the Backdrop role, it also makes
      // HitTest stop there for points beside the panel.
      if (panel->dimsBehind) items.push_back({nullptr, kScreenRect, Role::Backdrop});
      items.push_back({&o, r, Role::Backdrop});
      return true;
    }
    if (IsWidget(o)) items.push_back({&o, r, RoleOf(o), TextSizeOf(o, r)});
    return true;
  });
}

}  // namespace contrail::frontend
