#pragma once
// The minimap kit: a map that hovers over a target, a compass that reads the
// target's heading, and the items the map shows.
#include <memory>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class SceneObject;

// Shows its object on the map while it is enabled on an active object.
class MapItem : public Component {
 public:
  std::shared_ptr<const Sprite> icon;
};

// Keeps its own object above the target, at a fixed height, so the map's
// view stays centred on it.
class Minimap : public Component {
 public:
  Ref<SceneObject> target;
  float height = 300.0f;  // world y of the map's object

  // Every item shown now, in hierarchy order.
  std::vector<MapItem*> VisibleItems() const;

  void OnLateFrame() override;
};

class Compass : public Component {
 public:
  Ref<SceneObject> target;

  // Degrees clockwise from +Z seen from above (0 north, 90 east), in [0, 360);
  // 0 while the target is absent or points straight up or down.
  float Heading() const;
};

}  // namespace contrail
