/*
 * Pushes a body, found at creation, along its object's forward axis.
 */
#include "content/flight_range_drone.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/physics/physics.h"

namespace contrail::content {

void ForwardVelocity::OnCreate() {
  body_ = object().GetComponent<RigidBody>();
  if (!body_) log::Error(object().name() + ": forward velocity without a rigid body");
}

void ForwardVelocity::OnPhysics() {
  if (launched_ && !steady) return;
  RigidBody* body = body_.TryGet();  // one look at the handle, not two
  if (!body) return;
  body->SetVelocity(transform().forward() * speed);
  // Set only after a push: a step that finds no body leaves the launch still owed.
  launched_ = true;
}

}  // namespace contrail::content
