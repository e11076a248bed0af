#pragma once
// A volume enemies must not reach: every object tagged "Enemy" that enters it
// ends the level in failure.
#include "platform/core/component.h"

namespace contrail {

class failTrigger : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace contrail
