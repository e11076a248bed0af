#pragma once
// The chase view: the rig's object glides toward a point behind and above its
// target (the offset turns with the target's heading and climb, not with its
// bank) and keeps looking at it. The picture leans with the target's bank
// only in part and with a lag, and never further than maxBankDegrees, so the
// horizon stays readable and is never upside down. A new
// target is taken up at once: at the next late step the rig stands at its
// place, rather than gliding in from wherever it was (from under the ground,
// while a level waits on its first objective). The rig holds several
// cameras, one shown at a time, that the player cycles through.
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class SceneObject;

class FollowCameraRig : public Component {
 public:
  Ref<SceneObject> target;
  glm::vec3 offset{0.0f, 4.0f, -12.0f};  // in the target's axes: above and behind
  // How fast the rig closes on its place, per second of game time: the gap
  // shrinks by the factor e^(-followSpeed·t).
  float followSpeed = 5.0f;
  float bankShare = 0.35f;      // of the target's bank that the picture takes
  float maxBankDegrees = 30.0f;
  float bankSpeed = 3.0f;       // per second, as followSpeed
  std::vector<Ref<SceneObject>> cameras;  // children shown one at a time
  int currentCamera = 0;

  void SetTarget(SceneObject* newTarget) {
    target = newTarget;
    placed_ = false;
  }
  // Shows the next present camera after the current one (wrapping) and hides the rest.
  void CycleCamera();

  void OnCreate() override;
  void OnLateFrame() override;

 private:
  void ShowOnly(int index);

  bool placed_ = false;  // at its place behind the target since it was taken up
  float bank_ = 0;       // radians the picture leans now, right side down positive
};

}  // namespace contrail
