#pragma once
// Forwards its object's enabling and disabling to events bound in the scene,
// so that a panel can show and hide a widget that lives elsewhere (the
// cross-promotion button) as the panel itself is shown and hidden.
#include "platform/core/component.h"
#include "platform/ui/widgets.h"

namespace contrail {

class CrossPromotionEnableDisable : public Component {
 public:
  Event onEnable;
  Event onDisable;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace contrail
