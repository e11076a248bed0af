/*
 * Walks an object straight to a destination, measuring distance in the horizontal plane and taking
 * height from a downward raycast. SetDestination starts a path, OnPhysics advances it and clears
 * it on arrival, and ResetPath drops it silently.
 */
#include "platform/kits/navigation_agent.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/math/look_rotation.h"
#include "platform/physics/physics.h"

namespace contrail {
namespace {

glm::vec3 Flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

}  // namespace

void NavigationAgent::SetDestination(const glm::vec3& destination) {
  // A NaN stored here would make the distance comparisons in OnPhysics false, so the agent would
  // never arrive.
  if (!std::isfinite(destination.x) || !std::isfinite(destination.y) ||
      !std::isfinite(destination.z)) {
    log::Error(object().name() + ": navigation destination is not a number");
    return;
  }
  destination_ = destination;
  hasPath_ = true;
  arrived_ = false;
}

void NavigationAgent::ResetPath() { hasPath_ = false; }

float NavigationAgent::remainingDistance() const {
  return hasPath_ ? glm::length(Flat(destination_ - transform().position())) : 0.0f;
}

void NavigationAgent::OnPhysics() {
  if (!hasPath_) return;
  const glm::vec3 here = transform().position();
  const glm::vec3 toGoal = Flat(destination_ - here);
  const float gap = glm::length(toGoal);
  const float step = std::max(speed, 0.0f) * world().clock.deltaTime;
  if (gap > stoppingDistance && step > 0) {
    if (auto facing = LookRotation(toGoal, {0.0f, 1.0f, 0.0f})) transform().SetRotation(*facing);
    // Never past the point where it stops.
    const float move = std::min(step, gap - stoppingDistance);
    // With 5 units to go, a stopping distance of 2 and a step of 4, it moves 3.
    transform().SetPosition(here + toGoal * (move / gap));
    KeepOnGround();
  }
  // Measured again after the move so arrival falls in the same step; the small margin absorbs
  // rounding.
  if (remainingDistance() <= stoppingDistance + 1e-4f) {
    // Settled before the callback, so onArrival can set a new destination without it being wiped.
    hasPath_ = false;
    arrived_ = true;
    if (onArrival) onArrival();
  }
}

void NavigationAgent::KeepOnGround() {
  const PhysicsWorld* physics = PhysicsWorld::Of(world());
  if (!physics) return;
  // The ray starts this far above the feet and runs twice as far, so it reaches equally far below.
  const float reach = std::max(stepHeight, 0.0f);
  const glm::vec3 feet = transform().position();
  if (auto ground =
          physics->Raycast(feet + glm::vec3(0, reach, 0), {0, -1, 0}, 2 * reach, &object()))
    transform().SetPosition({feet.x, ground->point.y, feet.z});
}

}  // namespace contrail
