#pragma once
// The mission timer: counts the level's game time from its start value and
// shows it every frame as minutes and seconds ("01:40"), keeping the last text
// for the level controller's end panels. It only counts; it never ends a level.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/shared_instance.h"

namespace contrail {

class TextLabel;

class timming : public Component {
 public:
  static timming* Instance() { return instance.held(); }

  Ref<TextLabel> textTime;
  float count = 100;  // seconds; the scene sets where a level's clock starts
  float minutes = 0;
  float seconds = 0;
  std::string timeTaken;  // the text last shown; empty until the first frame step

  // Minutes and seconds of `count`, leaving the label as it is.
  void CalculateTime();
  // "MM:SS": whole minutes (not folded into hours), then whole seconds of the
  // minute, each truncated toward zero and padded to two digits.
  static std::string Format(float minutes, float seconds);

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  static inline SharedInstance<timming> instance;
};

}  // namespace contrail
