#pragma once
// The level's follow camera: the kit's rig, made to follow the plane the
// player picked, with a boost that raises that plane's engine power while
// the boost button is held.
#include <vector>

#include "platform/core/handle.h"
#include "platform/kits/follow_camera.h"

namespace contrail {

class SceneObject;

class FollowCamera : public FollowCameraRig {
 public:
  static constexpr float kBoostEnginePower = 500;
  static constexpr float kNormalEnginePower = 50;

  // One plane object per plane index: the level controller's Vehicle.
  std::vector<Ref<SceneObject>> MultiTargets;

  // Follows entry `selectedCharacter` of MultiTargets from now on.
  void OnFirstFrame() override;
  // Boost power while the followed plane's controller is there and enabled.
  void OnButtonDown();
  // Back to normal power, whatever it was before; same test.
  void OnButtonUP();

 private:
  void SetEnginePower(float power);
};

}  // namespace contrail
