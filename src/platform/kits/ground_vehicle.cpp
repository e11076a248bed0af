/*
 * Drives an object along its waypoints by spending a distance budget each physics step. OnPhysics
 * turns toward the current waypoint, moves, and calls Advance on reaching it, carrying the unspent
 * distance on to the next. Once finished_ is set, the vehicle no longer moves.
 */
#include "platform/kits/ground_vehicle.h"

#include <glm/geometric.hpp>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/math/look_rotation.h"
#include "platform/physics/physics.h"

namespace contrail {

void GroundVehicle::OnCreate() {
  if (object().GetComponent<RigidBody>()) return;
  RigidBody& body = object().AddComponent<RigidBody>();
  body.isKinematic = true;
  body.useGravity = false;
}

bool GroundVehicle::Advance() {
  const int count = static_cast<int>(waypoints.size());
  if (current_ + 1 < count) {
    ++current_;
  } else if (loop) {
    current_ = 0;
  } else {
    finished_ = true;
  }
  return !finished_;
}

void GroundVehicle::OnPhysics() {
  // Distance left for this step: with 1 unit and a waypoint 0.4 away, 0.6 goes toward the next
  // one.
  float left = speed * world().clock.deltaTime;
  // Every waypoint reached in this step is passed at most once, so a route
  // whose points all coincide cannot spin forever.
  for (std::size_t tries = 0; tries <= waypoints.size() && !finished_ && left > 0; ++tries) {
    // An empty route ends here.
    if (current_ >= static_cast<int>(waypoints.size())) return;
    const SceneObject* goal = waypoints[current_].TryGet();
    if (!goal) {
      if (!Advance()) return;
      continue;
    }
    const glm::vec3 here = transform().position();
    const glm::vec3 toGoal = goal->transform().position() - here;
    const float gap = glm::length(toGoal);
    if (auto facing = LookRotation(toGoal, {0.0f, 1.0f, 0.0f})) transform().SetRotation(*facing);
    if (gap > left) {
      // gap exceeds left, which is positive, so this never divides by zero.
      transform().SetPosition(here + toGoal * (left / gap));
      return;
    }
    transform().SetPosition(goal->transform().position());
    left -= gap;
    if (!Advance()) return;
  }
}

}  // namespace contrail
