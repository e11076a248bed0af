#pragma once
// Where the markers of things in the 3D world go (`WorldMarker` widgets):
// over the target while it is in view, an arrow above it pointing down or,
// with a sprite (a lock), the sprite centred on it; out of view, an arrow at
// the screen's edge on the line from the centre toward the target, pointing
// that way. The marker's own label lies above it, its children's labels below.
#include <vector>

#include "frontend/ui_layout.h"

namespace contrail {
class SceneObject;
}

namespace contrail::frontend {

// Adds the items of `marker` (an object with a WorldMarker) to `items`;
// nothing while its target is absent or hidden.
void PlaceMarker(SceneObject& marker, const WorldView& view, std::vector<UiItem>& items);

}  // namespace contrail::frontend
