#pragma once
// Carried by older scene content; it does nothing.
#include "platform/core/component.h"

namespace contrail {

class Coins : public Component {
 private:
  static inline int coins = 0;
};

}  // namespace contrail
