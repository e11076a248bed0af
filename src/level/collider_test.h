#pragma once
// A debugging aid: one log line per collision and trigger event, such as
// `TriggerEnter "Ring "Object`.
#include <string_view>

#include "platform/core/component.h"

namespace contrail {

class ColliderTest : public Component {
 public:
  void OnCollisionEnter(const Collision& contact) override;
  void OnCollisionStay(const Collision& contact) override;
  void OnCollisionExit(const Collision& contact) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  static void Report(std::string_view event, const Collider* other);
};

}  // namespace contrail
