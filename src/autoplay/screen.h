#pragma once
// What the autoplay looks at, as a player looks at the screen: which panels
// and controls are shown, the texts on them, where the player's plane, the
// rings, the targets, the strip and the stands are, and the plane's
// instruments. Nothing here changes the game.
#include <cstdint>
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

// The objects carrying a T. The pilot looks twenty times a second and a
// level's hierarchy seldom changes, so they are gathered again only when it
// has.
template <class T>
class Carriers {
 public:
  // The shown ones whose T is enabled, in hierarchy order.
  std::vector<SceneObject*> Shown(World& world);

 private:
  std::uint64_t gathered_ = 0;  // the world's structure version they were gathered at
  std::vector<SceneObject*> all_;
};

// Shown targets: objects tagged "Enemy".
std::vector<SceneObject*> Targets(World& world);
// The position nearest to `from` among `objects`' positions; `from` when
// there are none.
glm::vec3 Nearest(const std::vector<SceneObject*>& objects, glm::vec3 from);

}  // namespace contrail::autoplay
