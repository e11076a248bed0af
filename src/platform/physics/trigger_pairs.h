#pragma once
// Pairs of convex shapes with a trigger among them, told only whether the
// shapes meet. A trigger reports that something is in it, never where or how
// deep, yet Bullet's pair algorithm works out how deep two shapes that meet
// overlap (its EPA), and the aiming cone, a kilometre long, overlaps most of
// what it meets deeply: a tenth of the autoplay's time went there.
#include <btBulletCollisionCommon.h>

namespace contrail {

// Bullet's pair algorithms for the pairs of convex shapes, unless one of the
// two objects has no contact response: such a pair touches in each step
// where GJK finds the shapes overlapping or closer than the contact
// threshold, and then holds one contact point for that step.
class TriggerPairs : public btCollisionAlgorithmCreateFunc {
 public:
  // Takes over the convex pairs of `dispatcher`, built on `configuration`.
  TriggerPairs(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration);
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* first,
                                                 const btCollisionObjectWrapper* second) override;

 private:
  // The shape kinds colliders are made of; a hull stands for every convex mesh.
  static constexpr int kKinds = 4;
  static constexpr int kConvex[kKinds] = {SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                          CAPSULE_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE};
  static int KindOf(int shapeType);
  // Bullet's own algorithm for each pair of kinds, for pairs without a trigger.
  btCollisionAlgorithmCreateFunc* bullets_[kKinds][kKinds] = {};
};

}  // namespace contrail
