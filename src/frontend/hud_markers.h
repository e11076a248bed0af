#pragma once
// Where the markers of things in the 3D world go (`WorldMarker` widgets):
// over the target while it is in view, an arrow above it pointing down or,
// with a sprite (a lock), the sprite centred on it; out of view, an arrow at
// the screen's edge on the line from the centre toward the target, pointing
// that way. The marker's own label lies above it, its children's labels below.
// A marker without an arrow (a health bar) is a small bar over its target,
// only while the target is in view and within 1.5 km.
// Also the arrows of hints at on-screen controls.
#include <vector>

#include "frontend/ui_layout.h"

namespace contrail {
class SceneObject;
}

namespace contrail::frontend {

// Adds the items of `marker` (an object with a WorldMarker) to `items`;
// nothing while its target is absent or hidden.
void PlaceMarker(SceneObject& marker, const WorldView& view, std::vector<UiItem>& items);

// Pictures on an on-screen control laid out at `control` are hints pointing
// at it (a lesson's hand): the first an arrow above it pointing down, the
// next beside it on the side toward the screen's middle, pointing across.
void PlaceHints(SceneObject& control, Rect at, std::vector<UiItem>& items);

}  // namespace contrail::frontend
