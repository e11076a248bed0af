#pragma once
// Hides its own object 8 s of game time after each enabling; a deactivation
// in between ends the wait, and the next enabling starts a full one.
#include "platform/core/component.h"
#include "platform/core/sequence.h"

namespace contrail {

class GenericCoroutine : public Component {
 public:
  static constexpr float kHideAfter = 8;

  Sequence Wait(float waitTime);
  void OnEnable() override;
};

}  // namespace contrail
