#pragma once
// Task groups of mission levels: a scene object whose children are its
// targets followed by a marker child ("Logic", "WP"). Destroyed targets leave
// the hierarchy, so the group is done once the marker is its first child.
#include <string_view>

#include "platform/core/handle.h"

namespace contrail {

class SceneObject;

// True when `group` is present and its first child is named exactly `marker`.
// An absent group or one without children is not done.
bool FirstChildIs(const Ref<SceneObject>& group, std::string_view marker);

}  // namespace contrail
