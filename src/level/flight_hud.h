#pragma once
// The flight instruments: every frame the HUD's labels read the plane the
// player flies (airspeed, height above the ground, throttle and boost,
// heading), the task in hand ("2 of 3"), kills and score, and the warnings:
// low fuel, and the assist's pull-up sign over the plane, flashing.
//
//   hud.Track(taskGroup, "Logic");  // a mission's sequencer, at each new task
//
// A task group's targets are its children before the marker; they leave it
// as they are destroyed, so "done" is how many have gone since Track.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/shared_instance.h"

namespace contrail {

class Image;
class SceneObject;
class TextLabel;

class FlightHud : public Component {
 public:
  static FlightHud* Instance() { return instance.held(); }

  Ref<TextLabel> speedText;     // "SPD 470 km/h"
  Ref<TextLabel> altitudeText;  // "ALT 320 m"
  Ref<TextLabel> throttleText;  // "THR 55%" or "THR BOOST"
  Ref<TextLabel> headingText;   // "HDG 045"
  Ref<TextLabel> progressText;  // "TARGETS 2 of 3"; empty with no task tracked
  Ref<TextLabel> scoreText;     // "KILLS 3  SCORE 150"
  Ref<SceneObject> lowFuelSign;
  // The plane the instruments read; the level controller's when none is set.
  Ref<SceneObject> plane;

  void Track(SceneObject* taskGroup, std::string marker);

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  int TargetsLeft() const;
  void ShowFlight(const SceneObject& flown);

  static inline SharedInstance<FlightHud> instance;
  Ref<SceneObject> task_;
  std::string marker_;
  int taskTargets_ = 0;
};

}  // namespace contrail
