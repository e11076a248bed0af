#pragma once
// What the autoplay looks at, as a player looks at the screen: which panels
// and controls are shown, the texts on them, where the player's plane, the
// rings, the targets, the strip and the stands are, and the plane's
// instruments. Nothing here changes the game.
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace contrail {
class AircraftController;
class SceneObject;
class World;
}  // namespace contrail

namespace contrail::autoplay {

// Some object named `name` is active in the hierarchy.
bool Shown(World& world, std::string_view name);
// The text of the shown label named `name`, or empty when none is shown.
std::string ShownText(World& world, std::string_view name);
// The text of the label named `name`, shown or not (the end panels' labels
// are read once their panel is up).
std::string LabelText(World& world, std::string_view name);

// The flown plane: the shown object tagged "Player" with a flight model.
AircraftController* PlayerPlane(World& world);

// Shown objects carrying a T, in hierarchy order.
template <class T>
std::vector<SceneObject*> ShownWith(World& world);

// Shown targets: objects tagged "Enemy".
std::vector<SceneObject*> Targets(World& world);
// The position nearest to `from` among `objects`' positions; `from` when
// there are none.
glm::vec3 Nearest(const std::vector<SceneObject*>& objects, glm::vec3 from);

}  // namespace contrail::autoplay
