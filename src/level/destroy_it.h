#pragma once
// Removes its own object 1 s of game time after its first frame.
#include "platform/core/component.h"

namespace contrail {

class DestroyIt : public Component {
 public:
  void OnFirstFrame() override;
};

}  // namespace contrail
