#pragma once
// Swings its object along the world x axis between -15 and +15, one full
// swing every 36 s of game time; it stands still while time is frozen.
#include "platform/core/component.h"

namespace contrail {

class SwingObject : public Component {
 public:
  void OnFrame() override;

  float phase() const { return count; }
  void SetPhase(float degrees) { count = degrees; }

 private:
  float max = 15;   // amplitude, world units
  float count = 0;  // phase, degrees; past 360 it starts again at 0
};

}  // namespace contrail
