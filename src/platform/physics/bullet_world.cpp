#include "platform/physics/bullet_world.h"

namespace contrail {

int MaskOf(int group) {
  constexpr int kAllGroups =
      kStaticSolid | kStaticTrigger | kKinematicSolid | kDynamicSolid | kBodyTrigger;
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

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
      !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
    return false;
  const auto* object0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
  const auto* object1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
  const bool triggerOnGround =
      (p0->m_collisionFilterGroup == kBodyTrigger && object1->getUserIndex3() == kGroundMark) ||
      (p1->m_collisionFilterGroup == kBodyTrigger && object0->getUserIndex3() == kGroundMark);
  if (triggerOnGround) return false;
  const int body0 = object0->getUserIndex2();
  const int body1 = object1->getUserIndex2();
  return body0 < 0 || body0 != body1;
}

btDefaultCollisionConstructionInfo BulletWorld::PoolSizes() {
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = 256;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return sizes;
}

BulletWorld::BulletWorld() {
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  // Static objects sleep and get their bounds refreshed only when moved.
  dynamics.setForceUpdateAllAabbs(false);
  // Gravity is the physics world's own, applied to each body as it wants it.
  dynamics.setGravity(btVector3(0, 0, 0));
  // Bounds stretched along the motion let a plane fly several steps before
  // its broadphase entry has to move.
  broadphase.setVelocityPrediction(2);
  // Simulation islands stay split, as Bullet sets them: unsplit, the solver
  // gets every contact, the triggers' too, and triggers would push.
}

}  // namespace contrail
