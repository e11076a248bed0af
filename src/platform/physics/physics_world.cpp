// The physics world's Bullet set-up and its step: fields and transforms in,
// one simulation step, dynamic bodies' poses out, then the contact reports.
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics_convert.h"
#include "platform/physics/physics_internal.h"

namespace contrail {
namespace {

constexpr float kStep = static_cast<float>(Clock::kPhysicsStep);
constexpr int kAllGroups =
    kStaticSolid | kStaticTrigger | kKinematicSolid | kDynamicSolid | kBodyTrigger;

// Pairs only what the masks allow, and never two parts of one body.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    const int body0 = static_cast<const btCollisionObject*>(p0->m_clientObject)->getUserIndex2();
    const int body1 = static_cast<const btCollisionObject*>(p1->m_clientObject)->getUserIndex2();
    return body0 < 0 || body0 != body1;
  }
};

}  // namespace

int MaskOf(int group) {
  switch (group) {
    case kStaticSolid:
      return kDynamicSolid | kBodyTrigger;
    case kStaticTrigger:
      return kKinematicSolid | kDynamicSolid | kBodyTrigger;
    case kKinematicSolid:
      return kStaticTrigger | kDynamicSolid | kBodyTrigger;
    default:  // dynamic solids and triggers on bodies meet everything
      return kAllGroups;
  }
}

PhysicsWorld::Impl::Impl(World& w) : world(w) {
  filter = std::make_unique<PairFilter>();
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
  // Static objects sleep and get their bounds refreshed only when moved.
  dynamics.setForceUpdateAllAabbs(false);
  dynamics.setGravity(btVector3(0, 0, 0));
  // Bounds stretched along the motion let a plane fly several steps before
  // its broadphase entry has to move.
  broadphase.setVelocityPrediction(2);
  // Simulation islands stay split, as Bullet sets them: unsplit, the solver
  // gets every contact, the triggers' too, and triggers would push.
}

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
  }
}

void PhysicsWorld::Impl::Step() {
  SyncBodies();
  SyncColliders();
  dynamics.stepSimulation(kStep, 0, kStep);
  StopFastBodiesAtSolids();
  WriteBack();
  CollectTouches();
  SweepTriggers();
  DeliverTouches();
}

void PhysicsWorld::Impl::SyncBodies() {
  for (BodyRecord& body : bodies) {
    if (!body.rigidbody) continue;
    ApplySettings(body);
    const Transform& t = body.rigidbody->transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    btRigidBody& rb = *body.body;
    if (!Finite(position) || !Finite(rotation)) {
      if (!std::exchange(body.badInputLogged, true))
        log::Error(body.rigidbody->object().name() + ": position or rotation is not a number");
      continue;
    }
    if (body.kinematic) {
      // Bullet derives the velocity that pushes dynamic bodies from the move.
      rb.setWorldTransform(ToBt(position, glm::normalize(rotation)));
    } else if (position != body.writtenPosition || rotation != body.writtenRotation) {
      rb.setWorldTransform(ToBt(position, glm::normalize(rotation)));
      rb.setInterpolationWorldTransform(rb.getWorldTransform());
      body.writtenPosition = position;
      body.writtenRotation = rotation;
    }
    body.velocityBefore = ToGlm(rb.getLinearVelocity());
    body.poseBefore = rb.getWorldTransform();
  }
}

void PhysicsWorld::Impl::SyncColliders() {
  for (std::uint32_t slot = 0; slot < colliders.size(); ++slot) {
    ColliderRecord& record = colliders[slot];
    if (!record.collider) continue;
    if (record.attachDirty || ChainChanged(record)) Attach(slot);
    Refresh(slot, false);
  }
}

void PhysicsWorld::Impl::WriteBack() {
  for (BodyRecord& body : bodies) {
    if (!body.rigidbody || body.kinematic) continue;
    const btTransform& pose = body.body->getWorldTransform();
    Transform& t = body.rigidbody->transform();
    t.SetPosition(ToGlm(pose.getOrigin()));
    t.SetRotation(ToGlm(pose.getRotation()));
    body.writtenPosition = t.position();
    body.writtenRotation = t.rotation();
  }
}

}  // namespace contrail
