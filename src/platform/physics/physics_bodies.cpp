// Rigid bodies' settings: mass and inertia, kinematic or dynamic, gravity
// and damping, picked up from the component's fields.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics_convert.h"
#include "platform/physics/physics_internal.h"

namespace contrail {
namespace {

// Bullet multiplies velocity by (1 - damping) to the power of the step time, so this form leaves
// exp(-perSecond × t) after t seconds. A drag of 0.5 gives 0.393 and leaves about 61 percent after
// one second; negative drag counts as 0.
float Damping(float perSecond) { return 1.0f - std::exp(-std::max(perSecond, 0.0f)); }

}  // namespace

void PhysicsWorld::Impl::UpdateMass(BodyRecord& body) {
  btRigidBody& rb = *body.body;
  const int flags = rb.getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (body.kinematic) {
    rb.setMassProps(0, btVector3(0, 0, 0));
    // Comes after setMassProps, which marks a body of zero mass as static.
    rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
  } else {
    btVector3 inertia(0, 0, 0);
    if (!body.solids.empty()) body.compound->calculateLocalInertia(body.mass, inertia);
    // A body without solid colliders turns like a ball half a metre across.
    const btScalar least = body.mass * 0.1f;
    // The floor on each axis keeps the inverse inertia of thin shapes bounded: at mass 10 it is
    // 0.01 with solids and 1 without.
    inertia.setMax(btVector3(least, least, least) * (body.solids.empty() ? 1 : 0.01f));
    rb.setMassProps(body.mass, inertia);
    rb.setCollisionFlags(flags);
  }
  rb.updateInertiaTensor();
  // A step longer than the body's half-thickness could carry it through
  // something thin; such steps are swept (physics_sweeps.cpp).
  btScalar halfThickness = 0;
  if (!body.solids.empty() && !body.kinematic) {
    btVector3 low, high;
    body.compound->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5f;
    // Bullet takes a threshold of zero as no continuous collision, so a flat body still gets 0.01.
    halfThickness = std::max(half[half.minAxis()], btScalar(0.01f));
  }
  rb.setCcdMotionThreshold(halfThickness);
}

void PhysicsWorld::Impl::AddBodyToWorld(BodyRecord& body) {
  const int group = body.kinematic ? kKinematicSolid : kDynamicSolid;
  dynamics.addRigidBody(body.body.get(), group, MaskOf(group));
}

// Picks up changed fields of the rigid body.
void PhysicsWorld::Impl::ApplySettings(BodyRecord& body) {
  RigidBody& rigidbody = *body.rigidbody;
  btRigidBody& rb = *body.body;
  float mass = rigidbody.mass;
  // Written as a negation so that NaN fails too. The substitute 1 is what gets compared and stored
  // below, so a bad mass does not redo the inertia every step.
  if (!(mass > 0) || !std::isfinite(mass)) {
    if (!std::exchange(body.badInputLogged, true))
      log::Error(rigidbody.object().name() + ": rigid body mass must be a number above 0");
    mass = 1;
  }
  if (rigidbody.isKinematic != body.kinematic) {
    // Bullet takes group and mask when a body is added, so a change of kind means removing and
    // adding it again.
    dynamics.removeRigidBody(&rb);
    body.kinematic = rigidbody.isKinematic;
    body.mass = mass;
    UpdateMass(body);
    if (body.kinematic) {
      rb.setLinearVelocity(btVector3(0, 0, 0));
      rb.setAngularVelocity(btVector3(0, 0, 0));
      // Bullet works out a kinematic body's velocity from this transform to the present one; an
      // old value would give a false velocity.
      rb.setInterpolationWorldTransform(rb.getWorldTransform());
    }
    AddBodyToWorld(body);
    // addRigidBody gives a dynamic body the Bullet world's own gravity, which is zero, so the
    // body's gravity has to be set again.
    body.gravityVersion = 0;
  } else if (mass != body.mass) {
    body.mass = mass;
    UpdateMass(body);
    body.gravityVersion = 0;
  }
  if (rigidbody.useGravity != body.useGravity || body.gravityVersion != gravityVersion) {
    body.useGravity = rigidbody.useGravity;
    body.gravityVersion = gravityVersion;
    rb.setGravity(body.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
  }
  if (rigidbody.drag != body.drag || rigidbody.angularDrag != body.angularDrag) {
    body.drag = rigidbody.drag;
    body.angularDrag = rigidbody.angularDrag;
    rb.setDamping(Damping(body.drag), Damping(body.angularDrag));
  }
}

}  // namespace contrail
