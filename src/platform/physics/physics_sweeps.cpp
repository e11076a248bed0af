// Continuous collision. Bullet sweeps only bodies of a single convex shape,
// and ours are compounds, so after each step every body that moved further
// than its motion threshold (its half-thickness) is swept here with Bullet's
// own convex sweeps: its solid colliders stop it at the first solid on its
// way, and each of its colliders reports the triggers it passed through.
// The colliders themselves are swept rather than one sphere inside the body:
// a plane diving nose first reaches the ground well before such a sphere does.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/physics/physics_convert.h"
#include "platform/physics/physics_internal.h"

namespace contrail {
namespace {

constexpr int kSolids = kStaticSolid | kKinematicSolid | kDynamicSolid;
constexpr int kTriggers = kStaticTrigger | kBodyTrigger;
// How far a stopped body is left inside what it hit, so that the next step's
// contact is found and answered by the solver.
constexpr btScalar kOverlap = 0.05f;
// Hits this close to the start of the way count as begun inside.
constexpr btScalar kBeganInside = 1e-3f;

// Meets what the groups allow, never a part of the swept body itself.
struct SweepFilter : btCollisionWorld::ConvexResultCallback {
  SweepFilter(int group, int mask, int body) : ownBody(body) {
    m_collisionFilterGroup = group;
    m_collisionFilterMask = mask;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!(proxy->m_collisionFilterGroup & m_collisionFilterMask) ||
        !(m_collisionFilterGroup & proxy->m_collisionFilterMask))
      return false;
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex2() != ownBody;
  }
  int ownBody;
};

// Whether a hit could be a way through: the step carries the body further
// into the surface than its threshold, the depth at which the next step's
// contact still catches it. A plane rolling along a runway it touches, or
// skimming the ground at a shallow angle, is left to the contacts.
bool Deep(const btVector3& motion, const btVector3& normal, btScalar threshold) {
  return -motion.dot(normal) > threshold;
}

struct SweptHit {
  const btCollisionObject* object;
  int child;
  btScalar fraction;
  btVector3 point, normal;  // the normal on what was hit, toward the swept collider
};

// Every hit along the way; the nearest-hit fraction stays at 1 so none is cut off.
struct EveryHit : SweepFilter {
  using SweepFilter::SweepFilter;
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorldSpace) override {
    const btVector3 normal =
        normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    hits.push_back({result.m_hitCollisionObject,
                    result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1,
                    result.m_hitFraction, result.m_hitPointLocal, normal});
    return 1;
  }
  std::vector<SweptHit> hits;
};

// Whether `terrain`'s triangles come near the bounds the broadphase gave
// `body`: every plane is paired with a terrain all the time.
bool TerrainNear(const btCollisionObject& terrain, const btCollisionObject& body) {
  const btDbvtVolume& volume =
      static_cast<const btDbvtProxy*>(body.getBroadphaseHandle())->leaf->volume;
  // The body's bounds in the terrain's frame, as a box around them.
  const btTransform toLocal = terrain.getWorldTransform().inverse();
  const btVector3 centre = toLocal * volume.Center();
  const btMatrix3x3 turn = toLocal.getBasis().absolute();
  const btVector3 half(turn[0].dot(volume.Extents()), turn[1].dot(volume.Extents()),
                       turn[2].dot(volume.Extents()));
  return TrianglesNear(*terrain.getCollisionShape(), centre - half, centre + half);
}

}  // namespace

// The normal of the contact the step found between `self` and `other`, on
// `other` toward `self`.
std::optional<btVector3> PhysicsWorld::Impl::ContactNormal(const btCollisionObject& self,
                                                           const btCollisionObject& other) {
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    if (manifold->getNumContacts() == 0) continue;
    // Bullet's normal is on the second object, toward the first.
    if (manifold->getBody0() == &self && manifold->getBody1() == &other)
      return manifold->getContactPoint(0).m_normalWorldOnB;
    if (manifold->getBody0() == &other && manifold->getBody1() == &self)
      return -manifold->getContactPoint(0).m_normalWorldOnB;
  }
  return std::nullopt;
}

// The point of the body's solid colliders furthest toward `direction`.
btVector3 PhysicsWorld::Impl::SupportPoint(const BodyRecord& body, const btTransform& pose,
                                           const btVector3& direction) const {
  btVector3 best = pose.getOrigin();
  btScalar furthest = -BT_LARGE_FLOAT;
  for (std::uint32_t slot : body.solids) {
    const ColliderRecord& record = colliders[slot];
    if (!record.shape || !record.shape->isConvex()) continue;
    const btTransform place = pose * record.pose;
    const auto& convex = static_cast<const btConvexShape&>(*record.shape);
    const btVector3 point =
        place * convex.localGetSupportingVertex(place.getBasis().transpose() * direction);
    if (const btScalar along = point.dot(direction); along > furthest) {
      furthest = along;
      best = point;
    }
  }
  return best;
}

// Bullet's broadphase pairs a body's bounds at the start and at the
// predicted end of the step, so a body in no pair had nothing on its way,
// and one paired only with things thick beside its step (the aiming cone, a
// kilometre long) cannot have passed through them unseen: most planes, most
// of the time, need no sweep. A terrain counts where its triangles are. Those bounds are its
// solids' (the compound's); a trigger of the body that meets a solid tells nothing of the solids'
// way, so the player's plane is not stopped against every enemy in its cone.
void PhysicsWorld::Impl::FindWhatIsNear() {
  swept.clear();
  nearby.assign(bodies.size(), Nearby{});
  const btBroadphasePairArray& pairs =
      broadphase.getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    const auto* first = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
    for (const auto& [self, other] : {std::pair(first, second), std::pair(second, first)}) {
      const int body = self->getUserIndex2();
      if (body < 0) continue;
      Nearby& near = nearby[static_cast<std::size_t>(body)];
      // The compound is the only part with contact response.
      const bool ofSolids = self->hasContactResponse();
      near.paired |= ofSolids;
      near.solid |= ofSolids && other->hasContactResponse() &&
                    (!other->getCollisionShape()->isConcave() || TerrainNear(*other, *self));
      const btScalar thickness = other->getUserIndex() >= 0
                                     ? colliders[other->getUserIndex()].halfThickness
                                     : bodies[other->getUserIndex2()].sweepThreshold;
      near.thinnest = std::min(near.thinnest, thickness);
    }
  }
}

// A body that moved further than its threshold is stopped at the first solid
// on its way, and its colliders look for the thin triggers they passed.
void PhysicsWorld::Impl::SweepIfFast(std::uint32_t slot) {
  const BodyRecord& body = bodies[slot];
  const Nearby& near = nearby[slot];
  if (!near.solid && near.thinnest == BT_LARGE_FLOAT) return;
  const btVector3 motion = body.body->getWorldTransform().getOrigin() - body.poseBefore.getOrigin();
  const btScalar length2 = motion.length2();
  if (near.solid) StopAtSolids(slot, motion);
  if (length2 > near.thinnest * near.thinnest) swept.push_back(slot);
}

void PhysicsWorld::Impl::StopAtSolids(std::uint32_t slot, const btVector3& motion) {
  ++stats.solidSweeps;
  BodyRecord& body = bodies[slot];
  btRigidBody& rb = *body.body;
  const btScalar threshold = body.sweepThreshold;
  const btVector3 from = body.poseBefore.getOrigin();
  const btTransform end = rb.getWorldTransform();

  const btScalar length = motion.length();
  const btVector3 way = motion / length;
  btScalar first = 1;
  btVector3 normal(0, 0, 0);
  const auto consider = [&](btScalar fraction, btVector3 hitNormal,
                            const btCollisionObject& other) {
    // A sweep that begins inside what it hits has no usable normal; the
    // contact the step began with has.
    if (fraction <= kBeganInside) hitNormal = ContactNormal(rb, other).value_or(-way);
    hitNormal.safeNormalize();
    if (fraction < first && Deep(motion, hitNormal, threshold)) {
      first = fraction;
      normal = hitNormal;
    }
  };
  for (std::uint32_t member : body.solids) {
    const ColliderRecord& record = colliders[member];
    if (!record.shape || !record.shape->isConvex()) continue;
    EveryHit sweep(kDynamicSolid, kSolids, static_cast<int>(slot));
    dynamics.convexSweepTest(static_cast<const btConvexShape*>(record.shape.get()),
                             body.poseBefore * record.pose, end * record.pose, sweep);
    for (const SweptHit& hit : sweep.hits)
      if (hit.object->hasContactResponse()) consider(hit.fraction, hit.normal, *hit.object);
  }
  // Bullet's convex sweeps lose their way against boxes kilometres wide
  // (ground slabs), so the body's leading point also casts a ray, and its
  // lowest point when it sinks fast enough to go deep into level ground.
  const bool sinking = Deep(motion, btVector3(0, 1, 0), threshold);
  for (const btVector3& toward : {way, btVector3(0, -1, 0)}) {
    if (toward.y() == -1 && !sinking) continue;
    const btVector3 start = SupportPoint(body, body.poseBefore, toward);
    const btVector3 path = end * (body.poseBefore.inverse() * start) - start;
    const btScalar reach = path.length();
    if (!(reach > 0)) continue;
    const auto hit = Raycast(ToGlm(start), ToGlm(path), reach, body.object);
    if (!hit) continue;
    const ColliderRecord& record = colliders[hit->collider->slot_];
    const btCollisionObject& other =
        record.own ? *record.own : static_cast<const btCollisionObject&>(*bodies[record.body].body);
    consider(hit->distance / reach, ToBt(hit->normal), other);
  }
  if (first >= 1) return;
  // Where the first collider met the solid, turned as far as it had turned
  // by then, and a little into it.
  const btScalar approach = -way.dot(normal);
  const btScalar travel = std::min(first * length + kOverlap / approach, length);
  const btQuaternion turn = body.poseBefore.getRotation().slerp(end.getRotation(), travel / length);
  const btTransform stopped(turn, from + way * travel);
  rb.setWorldTransform(stopped);
  rb.setInterpolationWorldTransform(stopped);
  // Ray casts before the next step see the body where it stopped.
  dynamics.updateSingleAabb(&rb);
}

void PhysicsWorld::Impl::SweepTriggers() {
  const std::size_t found = touches.size();
  for (std::uint32_t slot : swept) {
    const BodyRecord& body = bodies[slot];
    // Solids whose compound met nothing went where the broadphase saw them,
    // past no trigger; only a contact could have turned them elsewhere.
    const bool solidsMetSomething = nearby[slot].paired;
    const btTransform& end = body.body->getWorldTransform();
    const btVector3 moved = end.getOrigin() - body.poseBefore.getOrigin();
    for (std::uint32_t member : body.members) {
      const ColliderRecord& record = colliders[member];
      if (!record.shape || !record.shape->isConvex()) continue;
      btTransform from, to;
      if (record.childIndex >= 0) {
        if (!solidsMetSomething) continue;
        from = body.poseBefore * record.pose;
        to = end * record.pose;
      } else if (record.own) {
        // A trigger of the body is placed from its transform at the next step.
        from = to = record.own->getWorldTransform();
        to.setOrigin(from.getOrigin() + moved);
      } else {
        continue;
      }
      // One that moved less than its own half-thickness cannot have passed
      // anything by: the contacts see it (the aiming cone, a kilometre long).
      const btScalar thickness = record.halfThickness;
      if ((to.getOrigin() - from.getOrigin()).length2() <= thickness * thickness) continue;
      // A solid looks for triggers only; solids it meets stop its body above.
      const int group = record.key.trigger ? kBodyTrigger : kDynamicSolid;
      EveryHit sweep(group, record.key.trigger ? MaskOf(kBodyTrigger) : kTriggers,
                     static_cast<int>(slot));
      dynamics.convexSweepTest(static_cast<const btConvexShape*>(record.shape.get()), from, to,
                               sweep);
      for (const SweptHit& hit : sweep.hits) {
        const ColliderRecord* other = ColliderOf(*hit.object, hit.child);
        if (!other || other == &record || !(record.key.trigger || other->key.trigger)) continue;
        touches.push_back(MakeTouch(record, *other, ToGlm(hit.point), ToGlm(hit.normal)));
      }
    }
  }
  if (touches.size() != found) SortTouches();
}

}  // namespace contrail
