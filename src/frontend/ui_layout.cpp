#include "frontend/ui_layout.h"

#include <algorithm>
#include <cmath>

#include "frontend/hud_markers.h"
#include "frontend/ui_authored.h"
#include "frontend/letterbox.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/on_screen_controls.h"
#include "platform/ui/widget_layout.h"
#include "platform/ui/widgets.h"

namespace contrail::frontend {
namespace {

constexpr float kWidth = kLogicalWidth, kHeight = kLogicalHeight;
constexpr float kGap = 12, kPadding = 24;
constexpr glm::vec2 kButton{360, 54}, kBar{440, 34}, kLabel{560, 36}, kTitle{640, 64};
constexpr glm::vec2 kCell{180, 112}, kSquare{150, 150};
constexpr int kGridColumns = 5;

template <class... Kinds>
bool HasAny(const SceneObject& o) {
  return ((o.GetComponent<Kinds>() != nullptr) || ...);
}
bool IsWidget(const SceneObject& o) {
  return HasAny<TextLabel, Image, RawImage, Toggle, ScrollBar, PointerTarget>(o);
}

std::vector<SceneObject*> Shown(const SceneObject& o) {
  std::vector<SceneObject*> out;
  for (SceneObject* child : o.children())
    if (child->activeInHierarchy()) out.push_back(child);
  return out;
}

// Two or more children that share one name: copies of one template.
bool IsGrid(const std::vector<SceneObject*>& children) {
  if (children.size() < 2) return false;
  return std::all_of(children.begin(), children.end(),
                     [&](const SceneObject* c) { return c->name() == children.front()->name(); });
}

bool IsTitle(const SceneObject& o, const SceneObject* firstLabel) {
  return o.GetComponent<TextLabel>() && (o.name() == "Title" || &o == firstLabel);
}

bool IsOnScreenControl(const SceneObject& o) {
  return o.GetComponent<Joystick>() || o.GetComponent<VirtualButton>();
}

bool IsShownCanvas(const SceneObject& o) {
  const Canvas* canvas = o.GetComponent<Canvas>();
  return canvas && canvas->enabled();
}

class Layout {
 public:
  explicit Layout(const WorldView* view) : view_(view) {}

  // What a canvas puts straight on the screen: its on-screen controls, its
  // markers and its own widgets, as the HUD over the world or, without one,
  // as a screen's column.
  void Widgets(SceneObject& canvas) {
    std::vector<SceneObject*> direct;
    for (SceneObject* child : Shown(canvas)) {
      if (child->GetComponent<WorldMarker>()) {
        if (view_) PlaceMarker(*child, *view_, markers_);
      } else if (IsAuthored(*child)) {
        // Screens' panels go over the HUD, with the unauthored panels.
        if (!child->GetComponent<Backdrop>()) LayOutAuthored(*child, items);
      } else if (IsOnScreenControl(*child)) {
        hudControls_.push_back(child);
      } else if (IsWidget(*child)) {
        direct.push_back(child);
      }
    }
    if (view_)
      Hud(direct);
    else if (!direct.empty())
      Column(direct, {0, 0, kWidth, kHeight}, FirstLabel(direct));
  }

  // The HUD's on-screen controls, once every canvas has stacked its buttons,
  // and the markers over all of it, so none hides behind a button.
  void EndHud() {
    for (SceneObject* control : hudControls_) Control(*control);
    items.insert(items.end(), markers_.begin(), markers_.end());
  }

  void Panels(SceneObject& canvas) {
    for (SceneObject* child : Shown(canvas)) {
      if (IsAuthored(*child)) {
        if (child->GetComponent<Backdrop>()) LayOutAuthored(*child, items);
      } else if (!IsWidget(*child) && !IsOnScreenControl(*child) &&
                 !child->GetComponent<WorldMarker>()) {
        Panel(*child);
      }
    }
  }

  std::vector<UiItem> items;

 private:
  glm::vec2 Measure(const SceneObject& o, const SceneObject* firstLabel) const {
    if (o.GetComponent<PointerTarget>() || o.GetComponent<Toggle>()) return kButton;
    if (const TextLabel* label = o.GetComponent<TextLabel>())
      return IsTitle(o, firstLabel) ? kTitle : LabelSize(*label, IsMessage(o));
    if (const Image* image = o.GetComponent<Image>();
        image && image->sprite && o.children().empty())
      return kSquare;
    if (IsWidget(o)) return kBar;
    const std::vector<SceneObject*> children = Shown(o);
    if (IsGrid(children)) {
      const int n = static_cast<int>(children.size());
      const int columns = std::min(n, kGridColumns);
      const int rows = (n + columns - 1) / columns;
      return {columns * kCell.x + (columns - 1) * kGap, rows * kCell.y + (rows - 1) * kGap};
    }
    return ColumnSize(children, nullptr);
  }

  // A dialog's message: the only label beside its buttons.
  static bool IsMessage(const SceneObject& label) {
    if (!label.parent()) return false;
    int labels = 0;
    bool buttons = false;
    for (const SceneObject* sibling : Shown(*label.parent())) {
      labels += sibling->GetComponent<TextLabel>() ? 1 : 0;
      buttons = buttons || sibling->GetComponent<PointerTarget>();
    }
    return labels == 1 && buttons;
  }

  // A long text gets the lines it needs, up to three, rather than being
  // shrunk onto one (about 40 characters fill a line in full-size type). A
  // message (often typed out while it shows) has all three from the start,
  // so its panel keeps its size as the text grows.
  static glm::vec2 LabelSize(const TextLabel& label, bool message) {
    constexpr std::size_t kLineLength = 40, kMostLines = 3;
    constexpr float kLine = 30;
    const std::size_t lines =
        message ? kMostLines
                : std::clamp<std::size_t>((label.text.size() + kLineLength - 1) / kLineLength, 1,
                                          kMostLines);
    return {kLabel.x, kLabel.y + kLine * static_cast<float>(lines - 1)};
  }

  glm::vec2 ColumnSize(const std::vector<SceneObject*>& children,
                       const SceneObject* firstLabel) const {
    glm::vec2 size{0, 0};
    for (const SceneObject* child : children) {
      const glm::vec2 s = Measure(*child, firstLabel);
      size = {std::max(size.x, s.x), size.y + s.y + (size.y > 0 ? kGap : 0)};
    }
    return size;
  }

  // The heading of a column: its first label, when it has more than one.
  static const SceneObject* FirstLabel(const std::vector<SceneObject*>& children) {
    const SceneObject* first = nullptr;
    for (const SceneObject* c : children) {
      if (!c->GetComponent<TextLabel>()) continue;
      if (first) return first;
      first = c;
    }
    return nullptr;
  }

  void Panel(SceneObject& panel) {
    const std::vector<SceneObject*> children = Shown(panel);
    if (children.empty()) return;
    const SceneObject* firstLabel = FirstLabel(children);
    const glm::vec2 size =
        IsGrid(children) ? Measure(panel, nullptr) : ColumnSize(children, firstLabel);
    const float width = std::min(size.x + 2 * kPadding, kWidth - 40);
    const float height = std::min(size.y + 2 * kPadding, kHeight - 40);
    const Rect back{(kWidth - width) / 2, (kHeight - height) / 2, width, height};
    // A panel over another (a question over the end panel) dims what lies
    // behind and keeps the pointer from it.
    if (panels_++ > 0) items.push_back({nullptr, {0, 0, kWidth, kHeight}, Role::Backdrop});
    items.push_back({&panel, back, Role::Backdrop});
    const Rect inside{back.x + kPadding, back.y + kPadding, back.width - 2 * kPadding,
                      back.height - 2 * kPadding};
    if (IsGrid(children))
      Grid(children, inside);
    else
      Column(children, inside, firstLabel);
  }

  // Children top to bottom, each centred across `area`, squeezed to fit.
  void Column(const std::vector<SceneObject*>& children, Rect area, const SceneObject* firstLabel) {
    float total = 0;
    for (const SceneObject* c : children) total += Measure(*c, firstLabel).y;
    total += kGap * static_cast<float>(children.size() - 1);
    const float squeeze = total > area.height ? area.height / total : 1.0f;
    float top = area.y + (area.height + total * squeeze) / 2;
    for (SceneObject* child : children) {
      const glm::vec2 s = Measure(*child, firstLabel) * glm::vec2(1, squeeze);
      const float width = std::min(s.x, area.width);
      top -= s.y;
      Place(*child, {area.x + (area.width - width) / 2, top, width, s.y},
            IsTitle(*child, firstLabel));
      top -= kGap * squeeze;
    }
  }

  void Grid(const std::vector<SceneObject*>& children, Rect area) {
    const int columns = std::min(static_cast<int>(children.size()), kGridColumns);
    const float rowWidth = columns * kCell.x + (columns - 1) * kGap;
    for (std::size_t i = 0; i < children.size(); ++i) {
      const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
      Place(*children[i],
            {area.x + (area.width - rowWidth) / 2 + column * (kCell.x + kGap),
             area.y + area.height - (row + 1) * kCell.y - row * kGap, kCell.x, kCell.y},
            false);
    }
  }

  void Place(SceneObject& o, Rect r, bool title) {
    if (IsOnScreenControl(o)) {
      Control(o);
      return;
    }
    if (!IsWidget(o)) {
      const std::vector<SceneObject*> children = Shown(o);
      if (IsGrid(children))
        Grid(children, r);
      else
        Column(children, r, nullptr);
      return;
    }
    const bool label = o.GetComponent<TextLabel>() != nullptr;
    items.push_back({&o, r, title ? Role::Title : Role::Widget,
                     title ? 40.0f : (label ? std::min(26.0f, r.height * 0.7f) : 24.0f)});
    Overlay(o, r);
  }

  void Overlay(SceneObject& parent, Rect r) {
    // Words on words: a caption at the row's left saying what the value is.
    if (parent.GetComponent<TextLabel>()) {
      for (SceneObject* child : Shown(parent))
        if (child->GetComponent<TextLabel>())
          items.push_back({child,
                           {r.x + 8, r.y, r.width * 0.3f, r.height},
                           Role::Caption,
                           std::min(20.0f, r.height * 0.6f)});
      return;
    }
    const bool onButton = parent.GetComponent<PointerTarget>() != nullptr;
    std::vector<SceneObject*> labels, pictures;
    for (SceneObject* child : Shown(parent))
      (child->GetComponent<TextLabel>() ? labels : pictures).push_back(child);
    bool iconPlaced = false;
    for (SceneObject* picture : pictures) {
      const Image* image = picture->GetComponent<Image>();
      const bool sprite = image && image->sprite;
      if (!onButton) {
        items.push_back({picture, r, Role::Fill});
      } else if (sprite && !iconPlaced) {
        iconPlaced = true;
        items.push_back({picture, {r.x + 6, r.y + 6, r.width - 12, r.height - 12}, Role::Icon});
      } else {
        // Beside a caption on a plain button; in the corner over a picture,
        // clear of the text laid on it.
        const float side = std::min(r.height * 0.6f, iconPlaced ? 28.0f : 40.0f);
        const float y = iconPlaced ? r.y + r.height - side - 6 : r.y + (r.height - side) / 2;
        items.push_back(
            {picture, {r.x + r.width - side - (iconPlaced ? 6 : 10), y, side, side}, Role::Badge});
      }
    }
    // One caption is centred; several stack from the top, the first (a name)
    // on a third of the height in large type, the rest (descriptions) below
    // in small type.
    if (labels.size() == 1) {
      items.push_back({labels[0],
                       {r.x + 8, r.y, r.width - 16, r.height},
                       Role::Caption,
                       std::clamp(r.height * 0.5f, 14.0f, 26.0f)});
      return;
    }
    const float head = r.height / 3;
    const float share =
        (r.height - head) / static_cast<float>(std::max<std::size_t>(labels.size() - 1, 1));
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const float top =
          i == 0 ? r.y + r.height : r.y + r.height - head - share * static_cast<float>(i - 1);
      const float height = i == 0 ? head : share;
      items.push_back({labels[i],
                       {r.x + 8, top - height, r.width - 16, height},
                       Role::Caption,
                       i == 0 ? std::clamp(head * 0.6f, 14.0f, 26.0f) : 13.0f});
    }
  }

  // The columns go on from one canvas to the next.
  void Hud(const std::vector<SceneObject*>& widgets) {
    for (SceneObject* w : widgets) {
      if (w->GetComponent<PointerTarget>()) {
        const Rect r{kWidth - 240, hudBottom_, 220, 48};
        hudBottom_ += 48 + kGap;
        items.push_back({w, r, Role::Widget, 22});
        Overlay(*w, r);
        continue;
      }
      const bool label = w->GetComponent<TextLabel>() != nullptr;
      const float height = label ? 30.0f : 20.0f;
      hudTop_ -= height;
      const Rect r{20, hudTop_, 300, height};
      hudTop_ -= 8;
      items.push_back({w, r, Role::Widget, 22});
      Overlay(*w, r);
    }
  }

  // The joystick where it says; virtual buttons in a row at the bottom right,
  // above the HUD's buttons.
  void Control(SceneObject& o) {
    Rect r;
    if (const Joystick* stick = o.GetComponent<Joystick>()) {
      const float d = stick->radius * 2;
      r = {stick->center.x - stick->radius, stick->center.y - stick->radius, d, d};
    } else {
      const float side = 96;
      r = {kWidth - 20 - side - controls_ * (side + 16), std::max(200.0f, hudBottom_ + kGap), side,
           side};
      ++controls_;
    }
    AddControlItems(o, r, items);
  }

  const WorldView* view_;
  std::vector<SceneObject*> hudControls_;
  std::vector<UiItem> markers_;
  int controls_ = 0;
  int panels_ = 0;
  float hudTop_ = kHeight - 20, hudBottom_ = 30;
};

// Canvases below the roots, in hierarchy order; a canvas's own insides are its.
void InnerCanvases(SceneObject& root, std::vector<SceneObject*>& found) {
  WalkHierarchy(root, [&](SceneObject& o) {
    if (!o.activeInHierarchy()) return Walk::SkipChildren;
    if (&o == &root || !IsShownCanvas(o)) return Walk::Children;
    found.push_back(&o);
    return Walk::SkipChildren;
  });
}

}  // namespace

std::vector<UiItem> LayOut(World& world, const WorldView* view) {
  // The scene's top-level canvases carry its screens (the pause and end
  // panels), so their panels go over those of canvases inside the scene; the
  // HUD columns begin with the top-level ones.
  std::vector<SceneObject*> top, inner;
  for (SceneObject* root : world.Roots()) {
    if (!root->activeInHierarchy()) continue;
    if (IsShownCanvas(*root))
      top.push_back(root);
    else
      InnerCanvases(*root, inner);
  }
  Layout layout(view);
  for (SceneObject* canvas : top) layout.Widgets(*canvas);
  for (SceneObject* canvas : inner) layout.Widgets(*canvas);
  layout.EndHud();
  for (SceneObject* canvas : inner) layout.Panels(*canvas);
  for (SceneObject* canvas : top) layout.Panels(*canvas);
  return std::move(layout.items);
}

const UiItem* HitTest(const std::vector<UiItem>& items, glm::vec2 point) {
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->rect.Contains(point)) continue;
    if (it->role == Role::Backdrop) return &*it;
    if (it->object && it->object->GetComponent<PointerTarget>()) return &*it;
  }
  return nullptr;
}

}  // namespace contrail::frontend
