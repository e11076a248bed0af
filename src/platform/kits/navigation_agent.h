#pragma once
// A walker or driver sent to a destination: it goes straight there across
// the ground at a steady speed, facing where it goes, and reports its arrival
// once. It moves by its transform in the physics step (a kinematic body, if
// any, follows), and keeps its feet on the nearest solid below it; with
// nothing solid below it keeps its height. A disabled agent stands still and
// keeps its destination.
#include <functional>
#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace contrail {

class NavigationAgent : public Component {
 public:
  float speed = 3.5f;             // world units per second of game time, along the ground
  float stoppingDistance = 0.0f;  // arrives this close to the destination (across the ground)
  // How far above its feet the agent looks for the ground, so it climbs
  // slopes and steps; the ground is looked for down to this far below too.
  float stepHeight = 2.0f;
  // Called once per destination, in the physics step in which it arrives.
  std::function<void()> onArrival;

  // Sends the agent; a destination that is not a number is refused with an
  // error line and the agent keeps what it was doing.
  void SetDestination(const glm::vec3& destination);
  // Stops where it stands; no arrival is reported.
  void ResetPath();

  bool hasPath() const { return hasPath_; }
  bool arrived() const { return arrived_; }  // reached the last destination set
  glm::vec3 destination() const { return destination_; }
  // Distance left across the ground, 0 without a path.
  float remainingDistance() const;

  void OnPhysics() override;

 private:
  void KeepOnGround();
  glm::vec3 destination_{0.0f};
  bool hasPath_ = false;
  bool arrived_ = false;
};

}  // namespace contrail
