#pragma once
// A level that starts on the ground: on its first frame the plane of this
// level stands still, engine at idle, instead of being launched at flying
// speed as the air starts are. Its engine gives no thrust at idle there, so
// the throttle alone moves it.
#include "platform/core/component.h"

namespace contrail::content {

class GroundStart : public Component {
 public:
  void OnFirstFrame() override;
};

}  // namespace contrail::content
