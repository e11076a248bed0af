#pragma once
// Where a widget lies, as the code that builds a screen authors it: a rect
// anchored to its parent's, and layout groups that place their children in a
// column, a row or a grid. Units are logical pixels of the 1280 x 720 screen,
// from its bottom-left corner; the front end scales them to the window.
#include <glm/vec2.hpp>

#include "platform/core/component.h"

namespace contrail {

inline constexpr float kScreenWidth = 1280, kScreenHeight = 720;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(glm::vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  // Whether `inner` lies wholly inside, give or take `slack` pixels.
  bool Holds(const Rect& inner, float slack = 0.5f) const {
    return inner.x >= x - slack && inner.y >= y - slack &&
           inner.x + inner.width <= x + width + slack &&
           inner.y + inner.height <= y + height + slack;
  }
  glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
};

// The anchors are fractions of the parent's rect (0,0 its bottom-left, 1,1
// its top-right). With both anchors at one point the widget is `size` large;
// with anchors apart it spans them, grown by `size`. `pivot` (fractions of
// the widget) sits `position` away from the anchors' point under it.
class WidgetRect : public Component {
 public:
  glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0.0f};
  glm::vec2 size{0.0f};

  // A fixed size at one point of the parent, e.g. At({1, 1}, {-20, -20}, {300, 40})
  // for a widget in the top-right corner, 20 pixels in.
  WidgetRect& At(glm::vec2 anchor, glm::vec2 offset, glm::vec2 fixedSize) {
    anchorMin = anchorMax = pivot = anchor;
    position = offset;
    size = fixedSize;
    return *this;
  }
  // Spans the parent, `inset` pixels in from each side.
  WidgetRect& Fill(float inset = 0) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    position = {0, 0};
    size = {-2 * inset, -2 * inset};
    return *this;
  }

  Rect Resolve(const Rect& parent) const { return Resolve(parent, size); }
  // As if its size were `withSize` (a widget that fits its content).
  Rect Resolve(const Rect& parent, glm::vec2 withSize) const;
};

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  static Padding All(float p) { return {p, p, p, p}; }
};

enum class LayoutKind { Column, Row, Grid };

// Places its object's shown children in order, by their WidgetRect's size,
// inside its rect less the padding; a child's own anchors are not used.
class LayoutGroup : public Component {
 public:
  LayoutKind kind = LayoutKind::Column;
  Padding padding;
  float spacing = 12;
  glm::vec2 cellSize{0.0f};  // a grid's cells; rows fill left to right, top down
  // Children as wide (a column's) or as tall (a row's) as the space.
  bool stretch = false;
  // Where the block of children sits in the space: 0 left or bottom, 1 right or top.
  glm::vec2 alignment{0.5f, 1.0f};
  // The group's own size follows its children's (with the padding), e.g. a
  // dialog as large as its message and buttons.
  bool fitToContent = false;
};

}  // namespace contrail
