#pragma once
// The items of widgets with authored rects (widget_rect.h), resolved by
// widget_layout.h. What each draws as follows from the widget and its
// parent: a Backdrop is a panel's face; a label on a widget is its caption; a
// picture on a button is its icon (with a sprite) or a badge (a tick, a
// lock); a picture on a bar is its fill.
#include <vector>

#include "frontend/ui_layout.h"

namespace contrail::frontend {

// Adds the items of `root` (a canvas's child with a WidgetRect) and of what
// lies under it, in drawing order.
void LayOutAuthored(SceneObject& root, std::vector<UiItem>& items);

// An on-screen control placed at `at`: its face, its caption and its hints.
void AddControlItems(SceneObject& control, const Rect& at, std::vector<UiItem>& items);

}  // namespace contrail::frontend
