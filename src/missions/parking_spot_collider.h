#pragma once
// A hold-still spot: while a collider tagged "Enemy" (the vehicle the mission
// parks) stays inside the spot's trigger, the spinner fills over 2 s of game
// time; full, the spot hands over to the next one, or at the last spot
// (Station 2) reports "Mission Accomplished". Leaving early empties it.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class ParkingSpotCollider : public Component {
 public:
  static constexpr int kLastStation = 2;

  Ref<SceneObject> Spinner;  // carries the progress image
  double spinner_value = 0;  // 0 to 1
  bool runspinnerFlag = false;
  int Station = 0;
  Ref<SceneObject> Next;
  Ref<SceneObject> FadingImg;

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  // Every staying solid collider adds its share, whatever its tag, once filling.
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Complete();
};

}  // namespace contrail
