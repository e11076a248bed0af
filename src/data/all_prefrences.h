#pragma once
// First-run defaults of the preference store, filled in once the splash
// screen is up; values a player already has are left alone.
#include "platform/core/component.h"

namespace contrail {

class AllPrefrences : public Component {
 public:
  void OnFirstFrame() override;
};

}  // namespace contrail
