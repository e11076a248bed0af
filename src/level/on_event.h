#pragma once
// Relays its object's first frame, enabling and disabling to calls bound in
// the scene.
#include "platform/core/component.h"
#include "platform/ui/widgets.h"

namespace contrail {

class OnEvent : public Component {
 public:
  Event start;
  Event onEnable;
  Event onDisable;

  void OnFirstFrame() override { start.Invoke(); }
  void OnEnable() override { onEnable.Invoke(); }
  void OnDisable() override { onDisable.Invoke(); }
};

}  // namespace contrail
