/*
 * Works out where each widget of a tree lies, in rects whose y grows upwards from the bottom edge.
 * Sizes are gathered from the leaves up, as PreferredSize and PreferredSizes call each other
 * through groups that fit their content. Rects are then handed from parent to child by ChildRects,
 * which lets an enabled group place its children and otherwise has each child resolve its own
 * anchors. PlaceTree does this for a whole tree and ScreenRectOf for the one path from a canvas to
 * an object. Nothing is kept between calls, so each answer follows the tree as it stands.
 */
#include "platform/ui/widget_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/widgets.h"

namespace contrail {
namespace {

// Widths in ems: generous for the game's sans-serif faces, capitals and
// digits included, so an estimate never falls short of the drawn text.
constexpr float kRegularEm = 0.58f, kBoldEm = 0.64f, kLineHeight = 1.2f;

// A disabled group counts as none, so its children go back to their own rects.
const LayoutGroup* GroupOf(const SceneObject& o) {
  const LayoutGroup* group = o.GetComponent<LayoutGroup>();
  return group && group->enabled() ? group : nullptr;
}

// Hidden children are left out before any measuring, so they take up neither room nor a gap.
std::vector<SceneObject*> ShownChildren(const SceneObject& o) {
  std::vector<SceneObject*> shown;
  for (SceneObject* child : o.children())
    if (child->activeSelf()) shown.push_back(child);
  return shown;
}

// One gap is added to the width because the last column needs none after it: width 320 with cells
// of 100 and gaps of 10 gives 330 / 110 = 3 columns. Never below 1, since Arrange divides by the
// result.
int GridColumns(const LayoutGroup& g, float width) {
  const float step = g.cellSize.x + g.spacing;
  return step > 0 ? std::max(1, static_cast<int>(std::floor((width + g.spacing) / step))) : 1;
}

// The size of the children's block without padding. `width` matters only to a grid, whose columns
// depend on it.
glm::vec2 ContentSize(const LayoutGroup& g, const std::vector<glm::vec2>& sizes, float width) {
  // The empty case is split off because size() - 1 is unsigned and would wrap round.
  const float gaps = g.spacing * static_cast<float>(sizes.empty() ? 0 : sizes.size() - 1);
  glm::vec2 total{0.0f};
  switch (g.kind) {
    case LayoutKind::Column:
      for (const glm::vec2& s : sizes) total = {std::max(total.x, s.x), total.y + s.y};
      total.y += gaps;
      break;
    case LayoutKind::Row:
      for (const glm::vec2& s : sizes) total = {total.x + s.x, std::max(total.y, s.y)};
      total.x += gaps;
      break;
    case LayoutKind::Grid: {
      const int n = static_cast<int>(sizes.size());
      // Capped at the number of children, so that a single short row is aligned by what it holds
      // and not by the columns that would fit.
      const int columns = std::min(n, GridColumns(g, width));
      // Rounded up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
      const int rows = columns > 0 ? (n + columns - 1) / columns : 0;
      total = {static_cast<float>(columns) * (g.cellSize.x + g.spacing) - g.spacing,
               static_cast<float>(rows) * (g.cellSize.y + g.spacing) - g.spacing};
      // With no children the sums above come to minus one gap.
      total = glm::max(total, glm::vec2(0.0f));
      break;
    }
  }
  return total;
}

std::vector<glm::vec2> PreferredSizes(const std::vector<SceneObject*>& children) {
  std::vector<glm::vec2> sizes;
  sizes.reserve(children.size());
  for (const SceneObject* child : children) sizes.push_back(PreferredSize(*child));
  return sizes;
}

// The places `group` gives children of these sizes inside `rect`.
std::vector<Rect> Arrange(const LayoutGroup& g, const Rect& rect,
                          const std::vector<glm::vec2>& sizes) {
  const Rect area{rect.x + g.padding.left, rect.y + g.padding.bottom,
                  rect.width - g.padding.left - g.padding.right,
                  rect.height - g.padding.top - g.padding.bottom};
  const glm::vec2 content = ContentSize(g, sizes, area.width);
  // The block's bottom-left corner, aligned in the area.
  const float left = area.x + (area.width - content.x) * g.alignment.x;
  // The block's top edge, as columns and grids fill downwards. In an area 200 high from y = 0,
  // content 80 high has its top at 200 for alignment 1 and at 80 for alignment 0.
  const float top = area.y + area.height - (area.height - content.y) * (1 - g.alignment.y);
  std::vector<Rect> placed;
  placed.reserve(sizes.size());
  float along = 0;
  const int columns = GridColumns(g, area.width);
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const glm::vec2 s = sizes[i];
    switch (g.kind) {
      case LayoutKind::Column: {
        // A child without a width of its own gets the whole width even when the group doesn't
        // stretch. Each child is aligned across the column by itself, so `left` isn't used here.
        const float w = g.stretch || s.x <= 0 ? area.width : s.x;
        // A rect's y is its bottom edge, hence the child's own height comes off too: from a top of
        // 200 with gaps of 10, children 50 and 30 high land at y = 150 and 110.
        placed.push_back({area.x + (area.width - w) * g.alignment.x, top - along - s.y, w, s.y});
        along += s.y + g.spacing;
        break;
      }
      case LayoutKind::Row: {
        const float h = g.stretch || s.y <= 0 ? area.height : s.y;
        placed.push_back({left + along, area.y + (area.height - h) * g.alignment.y, s.x, h});
        along += s.x + g.spacing;
        break;
      }
      case LayoutKind::Grid: {
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        // Cells fill from left to right, then down; the children's own sizes play no part.
        placed.push_back({left + static_cast<float>(column) * (g.cellSize.x + g.spacing),
                          top - static_cast<float>(row + 1) * g.cellSize.y -
                              static_cast<float>(row) * g.spacing,
                          g.cellSize.x, g.cellSize.y});
        break;
      }
    }
  }
  return placed;
}

// `child`'s own rect in `parentRect` when no group places it.
Rect OwnRect(const SceneObject& child, const Rect& parentRect) {
  // An object without a WidgetRect takes its parent's whole rect, so a plain object between two
  // widgets changes nothing.
  const WidgetRect* own = child.GetComponent<WidgetRect>();
  if (!own) return parentRect;
  const LayoutGroup* group = GroupOf(child);
  const TextLabel* label = child.GetComponent<TextLabel>();
  const bool fits = (group && group->fitToContent) || (label && label->fitToContent);
  return own->Resolve(parentRect, fits ? PreferredSize(child) : own->size);
}

// The rects of `parent`'s shown children, in order.
std::vector<Rect> ChildRects(const SceneObject& parent, const Rect& parentRect,
                             const std::vector<SceneObject*>& children) {
  // Under a group a child's anchors, pivot and position are ignored; only its preferred size
  // counts.
  if (const LayoutGroup* group = GroupOf(parent))
    return Arrange(*group, parentRect, PreferredSizes(children));
  std::vector<Rect> rects;
  rects.reserve(children.size());
  for (const SceneObject* child : children) rects.push_back(OwnRect(*child, parentRect));
  return rects;
}

bool IsCanvas(const SceneObject& o) { return o.GetComponent<Canvas>() != nullptr; }

}  // namespace

// `withSize` is added to the span between the anchors. With equal anchors it is the size itself;
// with anchors 0 and 1 in a parent 400 wide, -40 gives a width of 360, and a pivot of 0.5 leaves
// 20 on either side.
Rect WidgetRect::Resolve(const Rect& parent, glm::vec2 withSize) const {
  const glm::vec2 low = glm::vec2(parent.x, parent.y) + anchorMin * glm::vec2(parent.width, parent.height);
  const glm::vec2 high = glm::vec2(parent.x, parent.y) + anchorMax * glm::vec2(parent.width, parent.height);
  const glm::vec2 extent = glm::max(high - low + withSize, glm::vec2(0.0f));
  const glm::vec2 anchorPoint = low + (high - low) * pivot;
  const glm::vec2 corner = anchorPoint + position - pivot * extent;
  return {corner.x, corner.y, extent.x, extent.y};
}

glm::vec2 EstimatedTextSize(const std::string& text, float fontSize, bool bold, float wrapWidth) {
  const float charWidth = fontSize * (bold ? kBoldEm : kRegularEm);
  const float line = fontSize * kLineHeight;
  if (text.empty()) return {0, line};
  // Count characters, not bytes, of UTF-8.
  const auto characters = [](std::string_view s) {
    // Bytes of the form 10xxxxxx continue a character and aren't counted.
    return static_cast<float>(std::count_if(s.begin(), s.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
  };
  if (wrapWidth <= 0) return {characters(text) * charWidth, line};
  // Greedy breaking at spaces, as the drawn text breaks.
  float widest = 0, current = 0;
  int lines = 1;
  std::size_t start = 0;
  // Runs once more when start equals the size, for the empty word after a closing space; the step
  // past `end` then stops it.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const float word = characters(std::string_view(text).substr(start, end - start)) * charWidth;
    const float joined = current > 0 ? current + charWidth + word : word;
    // A word too long for the line is never split, so the width returned can exceed `wrapWidth`.
    if (current > 0 && joined > wrapWidth) {
      ++lines;
      current = word;
    } else {
      current = joined;
    }
    widest = std::max(widest, current);
    start = end + 1;
  }
  return {widest, static_cast<float>(lines) * line};
}

glm::vec2 PreferredSize(const SceneObject& object) {
  const WidgetRect* own = object.GetComponent<WidgetRect>();
  const glm::vec2 fixed = own ? own->size : glm::vec2(0.0f);
  if (const TextLabel* label = object.GetComponent<TextLabel>(); label && label->fitToContent) {
    const float size = label->fontSize > 0 ? label->fontSize : 24;
    // The object's own width is the wrapping width; at zero the text stays on one line.
    return EstimatedTextSize(label->text, size, label->bold, fixed.x);
  }
  if (const LayoutGroup* group = GroupOf(object); group && group->fitToContent) {
    const std::vector<SceneObject*> children = ShownChildren(object);
    const float inner = fixed.x - group->padding.left - group->padding.right;
    const glm::vec2 content = ContentSize(*group, PreferredSizes(children), inner);
    // The own width is a minimum, while the height comes from the content alone.
    return {std::max(fixed.x, content.x + group->padding.left + group->padding.right),
            content.y + group->padding.top + group->padding.bottom};
  }
  return fixed;
}

void PlaceTree(SceneObject& root, const Rect& rect,
               const std::function<bool(SceneObject&, const Rect&)>& visit) {
  // The visit comes before the children are listed, so changes it makes to this object's children
  // still count; false skips everything below.
  if (!visit(root, rect)) return;
  const std::vector<SceneObject*> children = ShownChildren(root);
  const std::vector<Rect> rects = ChildRects(root, rect, children);
  for (std::size_t i = 0; i < children.size(); ++i) PlaceTree(*children[i], rects[i], visit);
}

// A WidgetRect on the object or on a parent below the canvas is enough; one on the canvas itself
// doesn't count.
bool IsAuthored(const SceneObject& object) {
  for (const SceneObject* o = &object; o && !IsCanvas(*o); o = o->parent())
    if (o->GetComponent<WidgetRect>()) return true;
  return false;
}

std::optional<Rect> ScreenRectOf(const SceneObject& object) {
  if (!object.activeInHierarchy() || !IsAuthored(object)) return std::nullopt;
  std::vector<const SceneObject*> chain;
  const SceneObject* o = &object;
  for (; o && !IsCanvas(*o); o = o->parent()) chain.push_back(o);
  if (!o) return std::nullopt;
  Rect rect = kScreenRect;
  const SceneObject* parent = o;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // All the shown siblings are measured at each level, because a group's placing of one depends
    // on the others.
    const std::vector<SceneObject*> children = ShownChildren(*parent);
    const std::vector<Rect> rects = ChildRects(*parent, rect, children);
    // Always found, because the activeInHierarchy check above rules out a hidden link in the
    // chain; without it the index could be one past the end.
    const auto at = std::find(children.begin(), children.end(), *it);
    rect = rects[static_cast<std::size_t>(at - children.begin())];
    parent = *it;
  }
  return rect;
}

}  // namespace contrail
