#pragma once
// The level grid's button: a root named "LevelButton" carrying the Button and
// the LevelButtonHandler, with the level's picture, title, description and
// lock picture below it: the picture and the title side by side along the
// top, the lock in the top-right corner clear of the title, the description
// under them.
#include <glm/vec2.hpp>

#include "platform/core/template.h"
#include "platform/ui/widgets.h"

namespace contrail::content {

inline constexpr Color kLevelLockedTint{0.35f, 0.35f, 0.4f, 1};
inline constexpr Color kLevelOpenTint{1, 1, 1, 1};
// A card of the level grid, three rows of which fill the screen under its heading.
inline constexpr glm::vec2 kLevelCardSize{406, 206};

// The lock picture is looked up ("UI/Lock") when a copy is made.
Template LevelButtonTemplate();

}  // namespace contrail::content
