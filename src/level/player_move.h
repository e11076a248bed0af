#pragma once
// Keyboard movement for trying scenes out: W/S forward and back, A/D left
// and right, in the object's own axes, 18 units per second of game time.
// W wins over S and A over D; one of each pair combine into a diagonal.
#include "platform/core/component.h"

namespace contrail {

class PlayerMove : public Component {
 public:
  void OnFrame() override;
};

}  // namespace contrail
