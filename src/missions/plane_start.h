#pragma once
// Where a mission puts the player's plane: the entry of the level's plane
// list chosen in the hangar ("selectedTruck"), moved to the level's start point.
#include <vector>

#include "platform/core/handle.h"

namespace contrail {

class SceneObject;

// The plane at the stored "selectedTruck"; absent, with an error line naming
// `owner`, when the list has no such entry.
Ref<SceneObject> ChosenPlane(const std::vector<Ref<SceneObject>>& planes, const SceneObject& owner);

// Gives `plane` the start point's position and, when asked, its rotation. A
// plane already moving keeps its speed, now along its new nose.
void PlaceAtStart(SceneObject& plane, const Ref<SceneObject>& start, bool withRotation);

}  // namespace contrail
