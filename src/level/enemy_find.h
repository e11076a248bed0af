#pragma once
// The proximity alert: the label at "ExCanvas/ExclamationText" below this
// object shows while anything is inside its trigger and hides when it leaves.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class TextLabel;

class EnemyFind : public Component {
 public:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Ref<TextLabel> exclamation;
};

}  // namespace contrail
