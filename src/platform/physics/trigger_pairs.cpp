#include "platform/physics/trigger_pairs.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <new>

namespace contrail {
namespace {

// A pair with a trigger: one contact point in each step the shapes meet.
// Its point is where GJK found the shapes closest, or, for shapes that
// overlap, between their origins; nothing reads more than that it is there.
class TriggerOverlap : public btActivatingCollisionAlgorithm {
 public:
  TriggerOverlap(const btCollisionAlgorithmConstructionInfo& info,
                 const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second)
      : btActivatingCollisionAlgorithm(info, first, second) {}
  ~TriggerOverlap() override {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* first,
                        const btCollisionObjectWrapper* second, const btDispatcherInfo&,
                        btManifoldResult* result) override {
    if (!manifold_)
      manifold_ =
          m_dispatcher->getNewManifold(first->getCollisionObject(), second->getCollisionObject());
    result->setPersistentManifold(manifold_);
    manifold_->clearManifold();
    const auto* a = static_cast<const btConvexShape*>(first->getCollisionShape());
    const auto* b = static_cast<const btConvexShape*>(second->getCollisionShape());
    const btTransform& poseA = first->getWorldTransform();
    const btTransform& poseB = second->getWorldTransform();
    btGjkEpaSolver2::sResults closest;
    // Without margins, as Bullet's own pair test measures, then less both.
    if (btGjkEpaSolver2::Distance(a, poseA, b, poseB, poseB.getOrigin() - poseA.getOrigin(),
                                  closest)) {
      const btScalar gap = closest.distance - a->getMargin() - b->getMargin();
      if (gap > manifold_->getContactBreakingThreshold()) return;
      // The normal on the second shape points toward the first.
      btVector3 normal = closest.witnesses[0] - closest.witnesses[1];
      normal = normal.fuzzyZero() ? btVector3(0, 1, 0) : normal.normalized();
      result->addContactPoint(normal, closest.witnesses[1], gap);
      return;
    }
    // Overlapping, or too close for GJK to tell apart.
    result->addContactPoint(btVector3(0, 1, 0), (poseA.getOrigin() + poseB.getOrigin()) * 0.5f,
                            0);
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_) manifolds.push_back(manifold_);
  }

 private:
  btPersistentManifold* manifold_ = nullptr;
};

// Bullet's pools hold algorithms of the size of its largest; this one is smaller.
static_assert(sizeof(TriggerOverlap) <= sizeof(btConvexConvexAlgorithm));

}  // namespace

TriggerPairs::TriggerPairs(btCollisionDispatcher& dispatcher,
                           btCollisionConfiguration& configuration) {
  for (int i = 0; i < kKinds; ++i)
    for (int j = 0; j < kKinds; ++j) {
      bullets_[i][j] = configuration.getCollisionAlgorithmCreateFunc(kConvex[i], kConvex[j]);
      dispatcher.registerCollisionCreateFunc(kConvex[i], kConvex[j], this);
    }
}

int TriggerPairs::KindOf(int shapeType) {
  for (int i = 0; i < kKinds; ++i)
    if (kConvex[i] == shapeType) return i;
  return -1;
}

btCollisionAlgorithm* TriggerPairs::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
    const btCollisionObjectWrapper* second) {
  if (first->getCollisionObject()->hasContactResponse() &&
      second->getCollisionObject()->hasContactResponse())
    return bullets_[KindOf(first->getCollisionShape()->getShapeType())]
                   [KindOf(second->getCollisionShape()->getShapeType())]
                       ->CreateCollisionAlgorithm(info, first, second);
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerOverlap));
  return new (memory) TriggerOverlap(info, first, second);
}

}  // namespace contrail
