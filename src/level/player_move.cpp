/*
 * Adds up a direction from the held keys each frame and moves the object along it.
 */
#include "level/player_move.h"

#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/engine.h"

namespace contrail {

void PlayerMove::OnFrame() {
  // Scaling by frame time keeps the speed independent of the frame rate: 0.02 s gives 0.02 * 18 =
  // 0.36 units.
  const float step = world().clock.deltaTime * 0.3f * 60;
  const Input& input = engine().input;
  Transform& t = transform();
  glm::vec3 move{0.0f};
  if (input.GetKey("W")) {
    move += t.forward();
  } else if (input.GetKey("S")) {
    move -= t.forward();
  }
  if (input.GetKey("A")) {
    move -= t.right();
  } else if (input.GetKey("D")) {
    move += t.right();
  }
  t.SetPosition(t.position() + move * step);
}

}  // namespace contrail
