#pragma once
// Carried by older scene content; it does nothing.
#include "platform/core/component.h"

namespace contrail {

class Demo : public Component {};

}  // namespace contrail
