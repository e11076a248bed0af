// The physics world's step: fields and transforms in, one simulation step,
// dynamic bodies' poses out, then the contact reports.
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics_convert.h"
#include "platform/physics/physics_internal.h"

namespace contrail {
namespace {

constexpr float kStep = static_cast<float>(Clock::kPhysicsStep);

// Every element within the tolerance (one that is not a number counts as
// within), without a branch per element.
bool SameBasis(const btMatrix3x3& a, const btMatrix3x3& b) {
  constexpr btScalar kTolerance = 1e-6f;
  bool same = true;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      same &= !(std::abs(a[row][column] - b[row][column]) > kTolerance);
  return same;
}

// Whether ApplySettings would find nothing to pick up, as in most steps. A
// mass it had to replace, or a drag that is not a number, always differs.
bool SettingsApplied(const BodyRecord& body, std::uint64_t gravityVersion) {
  const RigidBody& r = *body.rigidbody;
  return r.mass == body.mass && r.isKinematic == body.kinematic &&
         r.useGravity == body.useGravity && body.gravityVersion == gravityVersion &&
         r.drag == body.drag && r.angularDrag == body.angularDrag;
}

}  // namespace

PhysicsWorld::Impl::Impl(World& w) : world(w) {}

PhysicsWorld::Impl::~Impl() {
  for (ColliderRecord& record : colliders) {
    if (!record.collider) continue;
    if (record.own) dynamics.removeCollisionObject(record.own.get());
    record.collider->slot_ = kNoSlot;
  }
  for (BodyRecord& record : bodies) {
    if (!record.rigidbody) continue;
    dynamics.removeRigidBody(record.body.get());
    record.rigidbody->slot_ = kNoSlot;
    record.rigidbody->simulated_ = nullptr;
  }
}

void PhysicsWorld::Impl::Step() {
  SyncBodies();
  SyncColliders();
  groundAnswers.clear();  // the sync may have moved the ground
  dynamics.stepSimulation(kStep, 0, kStep);
  WriteBack();
  CollectTouches();
  SweepTriggers();
  DeliverTouches();
}

void PhysicsWorld::Impl::SyncBodies() {
  for (BodyRecord& body : bodies) {
    if (!body.rigidbody) continue;
    if (!SettingsApplied(body, gravityVersion)) ApplySettings(body);
    const Transform& t = body.object->transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    btRigidBody& rb = *body.body;
    // A pose as written back needs no check: it came from Bullet. One that
    // is not a number never equals anything, so it is always checked.
    if (body.kinematic || position != body.writtenPosition || rotation != body.writtenRotation) {
      if (!Finite(position) || !Finite(rotation)) {
        if (!std::exchange(body.badInputLogged, true))
          log::Error(body.object->name() + ": position or rotation is not a number");
        continue;
      }
      rb.setWorldTransform(ToBt(position, glm::normalize(rotation)));
      // Bullet derives the velocity that pushes dynamic bodies from a
      // kinematic body's move; a dynamic body placed by the game jumps.
      if (!body.kinematic) {
        rb.setInterpolationWorldTransform(rb.getWorldTransform());
        body.writtenPosition = position;
        body.writtenRotation = rotation;
      }
    }
    body.velocityBefore = ToGlm(rb.getLinearVelocity());
    body.poseBefore = rb.getWorldTransform();
  }
}

// Fast bodies are stopped at what they ran into before their pose is written back.
void PhysicsWorld::Impl::WriteBack() {
  FindWhatIsNear();
  for (std::uint32_t slot = 0; slot < bodies.size(); ++slot) {
    BodyRecord& body = bodies[slot];
    if (!body.rigidbody || body.kinematic) continue;
    const btTransform& pose = body.body->getWorldTransform();
    const btScalar threshold = body.sweepThreshold;
    if (threshold > 0 &&
        (pose.getOrigin() - body.poseBefore.getOrigin()).length2() > threshold * threshold)
      SweepIfFast(slot);
    // Most bodies are roots, whose local pose is their world pose; a child's
    // goes through its parent, and is read back as the transform rounds it.
    Transform& t = body.object->transform();
    const bool root = !t.parent();
    const glm::vec3 position = ToGlm(pose.getOrigin());
    if (root)
      t.localPosition = position;
    else
      t.SetPosition(position);
    // Most bodies fly without turning, and reading a quaternion off the
    // basis is the dearer part of writing a pose back. Bullet renormalises
    // the basis every step, so a still one differs in its last bits.
    if (!SameBasis(pose.getBasis(), body.writtenBasis)) {
      body.writtenBasis = pose.getBasis();
      const glm::quat rotation = ToGlm(pose.getRotation());
      if (root)
        t.localRotation = rotation;
      else
        t.SetRotation(rotation);
    }
    body.writtenPosition = root ? t.localPosition : t.position();
    body.writtenRotation = root ? t.localRotation : t.rotation();
  }
}

}  // namespace contrail
