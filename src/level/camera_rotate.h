#pragma once
// Carried by older scene content; it does nothing.
#include "platform/core/component.h"

namespace contrail {

class CameraRotate : public Component {
 private:
  float mouseX = 0;
  float mouseY = 0;
};

}  // namespace contrail
