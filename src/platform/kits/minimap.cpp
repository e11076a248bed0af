/*
 * Keeps a map object above its target, collects the items to show and works out a compass heading.
 */
#include "platform/kits/minimap.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace contrail {
std::vector<MapItem*> Minimap::VisibleItems() const {
  std::vector<MapItem*> items;
  WalkHierarchy(world().Roots(), [&](const SceneObject& o) {
    // An inactive object hides its whole subtree, so its children are not walked.
    if (!o.activeInHierarchy()) return Walk::SkipChildren;
    for (MapItem* item : o.GetComponents<MapItem>())
      if (item->enabled()) items.push_back(item);
    return Walk::Children;
  });
  return items;
}

void Minimap::OnLateFrame() {
  const SceneObject* followed = target.TryGet();
  if (!followed) return;
  const glm::vec3 at = followed->transform().position();
  transform().SetPosition({at.x, height, at.z});
}

float Compass::Heading() const {
  const SceneObject* followed = target.TryGet();
  if (!followed) return 0.0f;
  const glm::vec3 f = followed->transform().forward();
  if (std::abs(f.x) + std::abs(f.z) < 1e-6f) return 0.0f;
  const float degrees = glm::degrees(std::atan2(f.x, f.z));
  // atan2 gives -180 to 180, so west arrives as -90; adding 360 first makes it 270, since fmod
  // keeps the sign.
  return std::fmod(degrees + 360.0f, 360.0f);
}

}  // namespace contrail
