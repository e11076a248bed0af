#pragma once
// Points the minimap and the compass at this component's object (the plane
// being flown) on its first frame.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class Compass;
class Minimap;
class SceneObject;

class MiniMapCurrentCarTarget : public Component {
 public:
  Ref<Minimap> miniMap;
  Ref<Compass> compass;

  void OnFirstFrame() override;

 private:
  Ref<SceneObject> currentCar;
};

}  // namespace contrail
