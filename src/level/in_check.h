#pragma once
// A debugging aid: the label of the object named "Text" shows "IN" in red
// while something enters this trigger and "OUT" in blue when it leaves.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class TextLabel;

class InCheck : public Component {
 public:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Ref<TextLabel> text;
};

}  // namespace contrail
