#pragma once
// The landing strip: when the player plane's nose touches the strip's
// trigger, the flying plane is switched off, the landing objects (the plane
// rolling out, its passengers, whatever the level stages) are switched on,
// and the landing camera keeps looking at `Plane` while it slowly zooms in.
// The strip ends nothing by itself: the level's content completes its task.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class StartLanding : public Component {
 public:
  static constexpr float kZoomDegreesPerSecond = 2.0f;

  Ref<SceneObject> LandingCam;
  Ref<SceneObject> Plane;
  std::vector<Ref<SceneObject>> PlaneThings;

  bool landing() const { return landing_; }

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  bool landing_ = false;
};

}  // namespace contrail
