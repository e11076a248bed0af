#pragma once
// A ground vehicle driving a route: it moves by its transform from waypoint
// to waypoint at a steady speed, facing where it goes, and either loops the
// route or stops at its end. It drives a kinematic rigid body, adding one on
// creation when its object has none: without a body its colliders would be
// static, and static colliders meet no trigger (fail triggers, parking spots).
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class SceneObject;

class GroundVehicle : public Component {
 public:
  std::vector<Ref<SceneObject>> waypoints;  // absent ones are passed over
  float speed = 10.0f;                      // world units per second of game time
  bool loop = true;

  int currentWaypoint() const { return current_; }  // the one driven to
  bool finished() const { return finished_; }       // reached the last one, not looping

  void OnCreate() override;
  void OnPhysics() override;

 private:
  // Moves on to the next waypoint; false when the route has ended.
  bool Advance();
  int current_ = 0;
  bool finished_ = false;
};

}  // namespace contrail
