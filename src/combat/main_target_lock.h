#pragma once
// The lock on a mission's main target: while a rendered part of the target is
// in the marker camera's view, a lock sequence runs; it turns the target's
// marker into the lock marker, reports the lock through the preferences,
// waits for the player's OK and then hands the marker to the first-person
// camera, shows the target on the minimap and shows its distance label.
#include <array>
#include <memory>
#include <vector>

#include "combat/render_arrow_on_enemy.h"
#include "platform/assets/assets.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"

namespace contrail {

class MainTargetLock : public Component {
 public:
  std::shared_ptr<const Sprite> target;  // the lock sprite
  Ref<SceneObject> targetObj;
  float waittolock = 3.0f;     // game seconds in view before the lock sprite
  float waitAfterLock = 1.0f;  // game seconds from the sprite to the report
  Ref<Camera> fpsCamera;
  // Raised elsewhere to let a reported lock finish; shared by every lock.
  static inline bool onUiOk = false;
  // Set by scenes, read by nothing.
  std::vector<Ref<RenderArrowOnEnemy>> enemyArrows;
  float distance = 0.0f;

  void OnPhysics() override;

  Sequence LockforTarget();
  Sequence CalDistance();

 private:
  // The target's marker: the first RenderArrowOnEnemy in targetObj, itself included.
  RenderArrowOnEnemy* TargetMarker() const;
  bool UiOk() const { return onUiOk; }

  Ref<RenderArrowOnEnemy> renderarrow;
  bool gotit = false;
  bool targetlocked = false;
  bool reportedMissing_ = false;
  std::vector<Ref<SceneObject>> enemypointers;
  Ref<TextLabel> distText;
  std::array<Plane, 6> plane{};
};

}  // namespace contrail
