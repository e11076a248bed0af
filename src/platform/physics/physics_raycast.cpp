// Ray casts: the nearest solid along a ray, for rounds, altitude read-outs
// and anything that looks for the ground.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/physics/physics_convert.h"
#include "platform/physics/physics_internal.h"

namespace contrail {
namespace {

struct NearestSolid : btCollisionWorld::RayResultCallback {
  const SlotPool<ColliderRecord>* colliders = nullptr;
  btVector3 from, to;
  int ignoreBody = -1;
  const SceneObject* ignoreObject = nullptr;
  // Set from needsCollision too, where boxes are hit without Bullet's convex cast.
  mutable int childIndex = -1;
  mutable btVector3 normal{0, 0, 0};

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (proxy->m_collisionFilterGroup & (kStaticTrigger | kBodyTrigger)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (ignoreBody >= 0 && object->getUserIndex2() == ignoreBody) return false;
    if (ignoreObject && object->getUserIndex() >= 0 &&
        &(*colliders)[object->getUserIndex()].collider->object() == ignoreObject)
      return false;
    const int shape = object->getCollisionShape()->getShapeType();
    if (shape == TERRAIN_SHAPE_PROXYTYPE) {
      // Its bounds span the map: most rays (a round's step, high over the
      // ground) come near none of its triangles.
      const btTransform toLocal = object->getWorldTransform().inverse();
      btVector3 low = toLocal * from, high = low;
      low.setMin(toLocal * to);
      high.setMax(toLocal * to);
      return TrianglesNear(*object->getCollisionShape(), low, high);
    }
    if (shape != BOX_SHAPE_PROXYTYPE) return true;
    // Ground slabs and buildings take most rays: the exact box test is far
    // cheaper than the general convex cast.
    const auto* box = static_cast<const btBoxShape*>(object->getCollisionShape());
    const btTransform toLocal = object->getWorldTransform().inverse();
    const btVector3 half = box->getHalfExtentsWithMargin();
    const btVector3 localFrom = toLocal * from;
    btScalar fraction = m_closestHitFraction;
    btVector3 localNormal;
    if (!btRayAabb(localFrom, toLocal * to, -half, half, fraction, localNormal)) return false;
    auto* self = const_cast<NearestSolid*>(this);
    self->m_closestHitFraction = fraction;
    self->m_collisionObject = object;
    childIndex = -1;
    // Bullet's box normal points inward; a ray starting inside meets the box at once.
    normal =
        localNormal.fuzzyZero() ? from - to : object->getWorldTransform().getBasis() * -localNormal;
    return false;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override {
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    normal = normalInWorldSpace
                 ? result.m_hitNormalLocal
                 : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return result.m_hitFraction;
  }
};

// A ray straight down onto an unturned height field meets the triangle under
// its start, if any: its answer read off the grid, with the numbers Bullet's
// ray test gives where it meets that triangle, for a fraction of the cost
// (altitude read-outs cast tens of thousands of them a level). Whether it
// answered for `object`; any other ray or shape is left to Bullet.
bool StraightDownOntoGrid(const btCollisionObject& object, NearestSolid& nearest) {
  const btTransform& place = object.getWorldTransform();
  if (nearest.from.x() != nearest.to.x() || nearest.from.z() != nearest.to.z() ||
      !(nearest.to.y() < nearest.from.y()) || place.getBasis() != btMatrix3x3::getIdentity())
    return false;
  const btTransform toLocal = place.inverse();
  const btVector3 from = toLocal * nearest.from, to = toLocal * nearest.to;
  btVector3 corners[3];
  if (!TriangleUnder(*object.getCollisionShape(), from, corners)) {
    // Off the grid: a ray straight down meets none of it.
    return object.getCollisionShape()->getShapeType() == TERRAIN_SHAPE_PROXYTYPE;
  }
  btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
  const btScalar plane = normal.dot(corners[0]);
  const btScalar above = normal.dot(from) - plane, below = normal.dot(to) - plane;
  if (above * below >= 0) return true;
  const btScalar fraction = above / (above - below);
  if (!(fraction < nearest.m_closestHitFraction)) return true;
  normal.normalize();
  nearest.m_closestHitFraction = fraction;
  nearest.m_collisionObject = &object;
  nearest.childIndex = -1;
  nearest.normal = place.getBasis() * (above <= 0 ? -normal : normal);
  return true;
}

// As Bullet's world does for each object its broadphase finds along the way,
// for one object whose bounds the ray's segment meets; a ground read-out may
// take the grid's answer (where triangles meet, another of them than Bullet's).
void CastAt(NearestSolid& callback, btCollisionObject& object, bool readGrid) {
  btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  btVector3 low = callback.from, high = callback.from;
  low.setMin(callback.to);
  high.setMax(callback.to);
  if (!TestAabbAgainstAabb2(low, high, proxy->m_aabbMin, proxy->m_aabbMax)) return;
  if (!callback.needsCollision(proxy) || (readGrid && StraightDownOntoGrid(object, callback)))
    return;
  const btTransform from(btMatrix3x3::getIdentity(), callback.from);
  const btTransform to(btMatrix3x3::getIdentity(), callback.to);
  btCollisionWorld::rayTestSingle(from, to, &object, object.getCollisionShape(),
                                  object.getWorldTransform(), callback);
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Impl::Raycast(const glm::vec3& origin,
                                                      const glm::vec3& direction, float maxDistance,
                                                      const SceneObject* ignore, Among among,
                                                      std::span<btCollisionObject* const> near) {
  const float length = glm::length(direction);
  if (!(length > 0) || !std::isfinite(length) || !(maxDistance > 0) || !Finite(origin))
    return std::nullopt;
  // Bullet wants a finite end point.
  const float distance = std::min(maxDistance, 1.0e6f);
  const glm::vec3 end = origin + direction / length * distance;
  NearestSolid callback;
  callback.colliders = &colliders;
  callback.from = ToBt(origin);
  callback.to = ToBt(end);
  if (ignore) {
    const std::uint32_t body = BodyAbove(*ignore);
    if (body != kNoSlot) {
      callback.ignoreBody = static_cast<int>(body);
    } else {
      callback.ignoreObject = ignore;
    }
  }
  switch (among) {
    case Among::Everything:
      dynamics.rayTest(callback.from, callback.to, callback);
      break;
    case Among::Ground:
      for (std::uint32_t slot : ground)
        if (callback.m_closestHitFraction > 0) CastAt(callback, *colliders[slot].own, true);
      break;
    case Among::Near:
      for (btCollisionObject* object : near)
        if (callback.m_closestHitFraction > 0) CastAt(callback, *object, false);
      break;
  }
  if (!callback.hasHit()) return std::nullopt;
  const ColliderRecord* hit = ColliderOf(*callback.m_collisionObject, callback.childIndex);
  if (!hit) return std::nullopt;
  RaycastHit result;
  result.collider = hit->collider;
  result.distance = callback.m_closestHitFraction * distance;
  result.point = origin + direction / length * result.distance;
  result.normal = glm::normalize(ToGlm(callback.normal));
  return result;
}

std::vector<std::optional<RaycastHit>> PhysicsWorld::Impl::RaycastAll(std::span<const Ray> rays,
                                                                      const SceneObject* ignore) {
  // What the broadphase holds within the bounds of all the segments: a gun's
  // rounds of a step come near a few bodies and the terrain, out of hundreds
  // of objects.
  struct Near : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      if (!(proxy->m_collisionFilterGroup & (kStaticTrigger | kBodyTrigger)))
        found.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
    std::vector<btCollisionObject*> found;
  } near;
  btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
  for (const Ray& ray : rays) {
    const float length = glm::length(ray.direction);
    if (!(length > 0) || !std::isfinite(length) || !(ray.maxDistance > 0) || !Finite(ray.origin))
      continue;
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to =
        ToBt(ray.origin + ray.direction / length * std::min(ray.maxDistance, 1.0e6f));
    low.setMin(from);
    low.setMin(to);
    high.setMax(from);
    high.setMax(to);
  }
  if (low.x() <= high.x()) broadphase.aabbTest(low, high, near);
  std::vector<std::optional<RaycastHit>> hits;
  hits.reserve(rays.size());
  for (const Ray& ray : rays)
    hits.push_back(
        Raycast(ray.origin, ray.direction, ray.maxDistance, ignore, Among::Near, near.found));
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::Impl::RaycastGround(const glm::vec3& origin,
                                                            const glm::vec3& direction,
                                                            float maxDistance) {
  for (const GroundAnswer& answer : groundAnswers)
    if (answer.origin == origin && answer.direction == direction &&
        answer.maxDistance == maxDistance)
      return answer.hit;
  std::optional<RaycastHit> hit = Raycast(origin, direction, maxDistance, nullptr, Among::Ground);
  groundAnswers.push_back({origin, direction, maxDistance, hit});
  return hit;
}

}  // namespace contrail
