#pragma once
// One flight ring of a ring course. It always faces the way the main camera
// looks; when the player plane's nose flies through it, the ring's screen
// indicator goes off, the next ring comes on and this ring removes itself, so
// the rings of a course can be the targets of an objective task.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class RingTrigger : public Component {
 public:
  Ref<SceneObject> NextRing;  // may be unset on the last ring
  Ref<SceneObject> Canvas;    // its direct child "Indicator" carries the marker image

  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace contrail
