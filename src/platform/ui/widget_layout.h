#pragma once
// Resolves the authored rects (widget_rect.h) into screen rects: the front
// end draws widgets there, the scenario runner reports them and tests check
// that text stays inside its box. A canvas covers the screen; under it an
// object takes its WidgetRect's place in its parent, the place its parent's
// layout group gives it, or (with neither) its parent's whole rect, as a
// button's caption does.
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "platform/core/scene_object.h"
#include "platform/ui/widget_rect.h"

namespace contrail {

inline constexpr Rect kScreenRect{0, 0, kScreenWidth, kScreenHeight};

// How much room `text` takes at `fontSize` broken into lines no wider than
// `wrapWidth` (0: one line), measured without a font: a little over the
// width of the game's sans-serif type, so text that fits here fits drawn.
glm::vec2 EstimatedTextSize(const std::string& text, float fontSize, bool bold,
                            float wrapWidth = 0);

// The size `object` asks of a layout group: its text's (fit to content), its
// children's (a group that fits its content) or its WidgetRect's.
glm::vec2 PreferredSize(const SceneObject& object);

// Visits `root`, placed at `rect`, and every shown object under it, parents
// first; `visit` returns whether to go on into the object's children.
void PlaceTree(SceneObject& root, const Rect& rect,
               const std::function<bool(SceneObject&, const Rect&)>& visit);

// Whether `object` is placed by authored rects: it or an ancestor below its
// canvas has a WidgetRect.
bool IsAuthored(const SceneObject& object);

// `object`'s rect on the screen, when it is shown and authored under a canvas.
std::optional<Rect> ScreenRectOf(const SceneObject& object);

}  // namespace contrail
