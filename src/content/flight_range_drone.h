#pragma once
// Target drones of the flight range: a body pushed along its object's forward
// axis at a set speed. With `steady` the speed is kept every physics step (a
// drone that flies straight and level, gravity off); without it the body is
// only launched at that speed on its first step (a plane that starts in the
// air) and flies on by whatever else moves it.
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {
class RigidBody;
}

namespace contrail::content {

class ForwardVelocity : public Component {
 public:
  float speed = 30.0f;  // world units per second
  bool steady = true;

  void OnCreate() override;
  void OnPhysics() override;

 private:
  Ref<RigidBody> body_;
  bool launched_ = false;
};

}  // namespace contrail::content
