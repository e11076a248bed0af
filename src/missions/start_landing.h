#pragma once
// The landing strip: a thin volume over the runway. The player plane's nose
// in it with the wheels on the runway is a touchdown: one that sinks faster
// than kMaxSinkRate or rolls faster than kMaxTouchdownSpeed is a hard landing
// and fails the level. After a soft one the engine's idle push is cut, and
// when the plane has rolled to a stop on the strip the flying plane is
// switched off, the landing objects (the plane where it stopped, whatever the
// level stages) are switched on, and the landing camera keeps looking at
// `Plane` while it slowly zooms in. Leaving the strip before the stop (a
// go-around, an overrun) counts nothing. The strip ends nothing by itself:
// the level's content completes its task.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class StartLanding : public Component {
 public:
  static constexpr float kZoomDegreesPerSecond = 2.0f;
  static constexpr float kMaxSinkRate = 5.0f;         // metres per second, downward
  static constexpr float kMaxTouchdownSpeed = 75.0f;  // metres per second along the nose
  static constexpr float kStoppedSpeed = 2.0f;
  // The altimeter's reading (above the runway) under which the wheels are on it.
  static constexpr float kWheelsOn = 3.0f;

  Ref<SceneObject> LandingCam;
  Ref<SceneObject> Plane;
  std::vector<Ref<SceneObject>> PlaneThings;

  bool landing() const { return landing_; }
  bool touchedDown() const { return touchedDown_; }

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysics() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Touchdown(SceneObject& plane);
  void RollOut(SceneObject& plane);
  void LetGo();
  void Land(SceneObject& plane);

  Ref<SceneObject> over_;  // the plane whose nose is over the strip
  float sinkRate_ = 0;     // its descent in the last step before the wheels met the runway
  float idleThrust_ = 0;   // the engine's, given back when the plane leaves the strip
  bool touchedDown_ = false;
  bool landing_ = false;
};

}  // namespace contrail
