#pragma once
// Asks the front end for the flight's attitude lines over the 3D view: the
// horizon across the whole picture and a pitch ladder every 10 degrees up to
// 30 above and below it, drawn where those elevations lie as seen by the
// camera, so they lean and climb with the view. Shown while its object is
// active; it carries no place of its own.
#include "platform/core/component.h"

namespace contrail {

class HorizonLadder : public Component {
 public:
  static constexpr int kStepDegrees = 10;
  static constexpr int kMaxDegrees = 30;
};

}  // namespace contrail
