#pragma once
// A level that starts on the ground: on its first frame the plane of this
// level stands still, engine at idle, instead of being launched at flying
// speed as the air starts are. Its engine gives no thrust at idle there, so
// the throttle alone moves it. The low-altitude warning a mission arms waits
// until the plane has first climbed above its warning height, so taxiing
// shows no pull-up sign.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {
class chaseEnemy;
}

namespace contrail::content {

class GroundStart : public Component {
 public:
  // Before the chase assist's physics step, which reads the warning's arming.
  static constexpr int kExecutionOrder = -10;

  void OnFirstFrame() override;
  void OnPhysics() override;

 private:
  Ref<chaseEnemy> assist_;
  bool armed_ = false;  // what the mission asked for, kept while on the ground
  bool climbed_ = false;
};

}  // namespace contrail::content
