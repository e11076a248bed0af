#pragma once
// Relays the enabling and disabling of the cross-promotion button's object
// to calls bound in the scene.
#include "platform/core/component.h"
#include "platform/ui/widgets.h"

namespace contrail {

class CrossPromotionEnableDisable : public Component {
 public:
  Event enableEvent;
  Event disableEvent;

  void OnEnable() override { enableEvent.Invoke(); }
  void OnDisable() override { disableEvent.Invoke(); }
};

}  // namespace contrail
