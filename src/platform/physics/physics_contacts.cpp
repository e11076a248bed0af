// What the physics world reports: touching pairs found after each step,
// turned into enter, stay and leave events.
#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/physics/physics_convert.h"
#include "platform/physics/physics_internal.h"

namespace contrail {
namespace {

// Boils Bullet's contact manifolds down to one touch per collider pair and compares them with the
// previous step's to tell which pairs entered, stayed or left. CollectTouches fills and sorts
// `touches`, and DeliverTouches walks that list alongside `previous`, which works only because
// both are in key order. Deliver then calls the hooks on both sides of a pair. Touches hold slots
// and generations instead of pointers, since a hook may remove a collider while events are still
// going out.
enum Phase { kEnter, kStay, kExit };

}  // namespace

// RemoveCollider raises the generation, so a touch that stored generation 3 finds 4 and gets
// nullptr, even if another collider has since taken the slot.
ColliderRecord* PhysicsWorld::Impl::Live(std::uint32_t slot, std::uint32_t generation) {
  ColliderRecord& record = colliders[slot];
  return record.collider && record.generation == generation ? &record : nullptr;
}

// The collider behind a Bullet object; for a body's compound, its child.
const ColliderRecord* PhysicsWorld::Impl::ColliderOf(const btCollisionObject& object,
                                                     int childIndex) const {
  // A collider's own object carries its slot here; a body carries -1 and keeps its slot in the
  // second index.
  if (object.getUserIndex() >= 0) return &colliders[object.getUserIndex()];
  const BodyRecord& body = bodies[object.getUserIndex2()];
  if (childIndex >= 0 && childIndex < static_cast<int>(body.solids.size()))
    return &colliders[body.solids[childIndex]];
  // Without a usable child index the collider is certain only when the body has a single solid;
  // otherwise the caller gets nullptr and drops the hit.
  return body.solids.size() == 1 ? &colliders[body.solids[0]] : nullptr;
}

void PhysicsWorld::Impl::CollectTouches() {
  touches.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    const int points = manifold->getNumContacts();
    // Bullet keeps a manifold while the bounds overlap, even if the shapes do not touch.
    if (points == 0) continue;
    const btCollisionObject& object0 = *manifold->getBody0();
    const btCollisionObject& object1 = *manifold->getBody1();
    // Points of a compound may belong to different children; others share one pair.
    const bool compound = object0.getUserIndex() < 0 || object1.getUserIndex() < 0;
    for (int j = 0; j < (compound ? points : 1); ++j) {
      const btManifoldPoint& point = manifold->getContactPoint(j);
      const ColliderRecord* c0 = ColliderOf(object0, point.m_index0);
      const ColliderRecord* c1 = ColliderOf(object1, point.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      touches.push_back(MakeTouch(
          *c0, *c1,
          (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB())) * 0.5f,
          ToGlm(point.m_normalWorldOnB)));
    }
  }
  SortTouches();
}

// `normalOnFirst` points from `second` toward `first`, as Bullet's normal on
// its second object points toward the first.
Touch PhysicsWorld::Impl::MakeTouch(const ColliderRecord& first, const ColliderRecord& second,
                                    const glm::vec3& point, const glm::vec3& normalOnFirst) const {
  // Bullet may name a pair in either order, so the lower serial becomes `a` and the pair keeps one
  // key from step to step. Serials 7 and 3 give a = 3, b = 7, and the normal is turned round to
  // match.
  const bool swap = second.serial < first.serial;
  const ColliderRecord& a = swap ? second : first;
  const ColliderRecord& b = swap ? first : second;
  Touch touch;
  // With `a` in the high half, touches sort by the serial of `a` first and by that of `b` within
  // it.
  touch.key = (std::uint64_t{a.serial} << 32) | b.serial;
  touch.trigger = a.key.trigger || b.key.trigger;
  touch.a = a.collider->slot_;
  touch.aGeneration = a.generation;
  touch.b = b.collider->slot_;
  touch.bGeneration = b.generation;
  touch.point = point;
  touch.normalOnA = normalOnFirst * (swap ? -1.0f : 1.0f);
  // The solver has already changed the current velocities, so the ones from the start of the step
  // are used. A collider without a body counts as at rest: if `a` moves at 10 toward a wall, the
  // wall's relative velocity is -10.
  const glm::vec3 va = a.body != kNoSlot ? bodies[a.body].velocityBefore : glm::vec3(0.0f);
  const glm::vec3 vb = b.body != kNoSlot ? bodies[b.body].velocityBefore : glm::vec3(0.0f);
  touch.velocityOfB = vb - va;
  return touch;
}

// One touch per pair, in the order events are delivered.
void PhysicsWorld::Impl::SortTouches() {
  // std::unique drops only neighbouring duplicates, so the sort must come first. Which of a pair's
  // contact points survives is unspecified.
  std::sort(touches.begin(), touches.end());
  touches.erase(std::unique(touches.begin(), touches.end(),
                            [](const Touch& x, const Touch& y) { return x.SamePair(y); }),
                touches.end());
}

// Enter and stay events in the order the pairs' colliders were enabled, then
// the leave events of pairs no longer touching.
void PhysicsWorld::Impl::DeliverTouches() {
  leaving.clear();
  std::size_t p = 0;
  // Both lists are walked once, in step. With previous keys 1, 3 and current keys 2, 3, key 1 goes
  // to `leaving`, 2 enters and 3 stays.
  for (const Touch& touch : touches) {
    while (p < previous.size() && previous[p] < touch) leaving.push_back(previous[p++]);
    const bool stayed = p < previous.size() && previous[p].SamePair(touch);
    if (stayed) ++p;
    Deliver(touch, stayed ? kStay : kEnter);
  }
  // What remains sorts after the last current touch, so it has left too; with no touches at all,
  // that is the whole previous list.
  leaving.insert(leaving.end(), previous.begin() + static_cast<std::ptrdiff_t>(p), previous.end());
  // These are last step's touches, so a leave event reports the point, normal and velocity of the
  // last contact.
  for (const Touch& touch : leaving) Deliver(touch, kExit);
  previous.swap(touches);
}

void PhysicsWorld::Impl::Deliver(const Touch& touch, int phase) {
  for (int side = 0; side < 2; ++side) {
    const std::uint32_t self = side == 0 ? touch.a : touch.b;
    const std::uint32_t selfGeneration = side == 0 ? touch.aGeneration : touch.bGeneration;
    const std::uint32_t other = side == 0 ? touch.b : touch.a;
    const std::uint32_t otherGeneration = side == 0 ? touch.bGeneration : touch.aGeneration;
    const ColliderRecord* me = Live(self, selfGeneration);
    // A pair with a removed collider is dropped whole, so the surviving side gets no leave event
    // from here.
    if (!me || !Live(other, otherGeneration)) return;
    SceneObject& own = me->collider->object();
    SceneObject* bodyObject = me->body != kNoSlot ? bodies[me->body].object : nullptr;
    // The body's object hears of its child colliders' contacts as well; the null entry keeps an
    // object that holds both from being told twice.
    for (SceneObject* receiver : {&own, bodyObject == &own ? nullptr : bodyObject}) {
      if (!receiver) continue;
      const std::size_t count = receiver->components().size();
      // Hooks may add or remove components: added ones wait for the next event, and the second
      // test guards against a list that has shrunk.
      for (std::size_t i = 0; i < count && i < receiver->components().size(); ++i) {
        // A hook may switch either collider off; the pair then reports no more.
        const ColliderRecord* mine = Live(self, selfGeneration);
        const ColliderRecord* theirs = Live(other, otherGeneration);
        if (!mine || !theirs) return;
        Component& component = *receiver->components()[i];
        if (!component.IsActiveAndEnabled()) continue;
        try {
          Collider& otherCollider = *theirs->collider;
          if (touch.trigger) {
            if (phase == kEnter) component.OnTriggerEnter(otherCollider);
            if (phase == kStay) component.OnTriggerStay(otherCollider);
            if (phase == kExit) component.OnTriggerExit(otherCollider);
            continue;
          }
          // Each side sees the contact from its own view: the normal points toward the receiver's
          // collider and the velocity is the other's relative to it, so both flip for `b`.
          const float sign = side == 0 ? 1.0f : -1.0f;
          Collision collision;
          collision.collider = &otherCollider;
          collision.rigidbody = theirs->body != kNoSlot ? bodies[theirs->body].rigidbody : nullptr;
          collision.point = touch.point;
          collision.normal = touch.normalOnA * sign;
          collision.relativeVelocity = touch.velocityOfB * sign;
          if (phase == kEnter) component.OnCollisionEnter(collision);
          if (phase == kStay) component.OnCollisionStay(collision);
          if (phase == kExit) component.OnCollisionExit(collision);
        } catch (const std::exception& e) {
          // One failing hook is logged, and the remaining components still get the event.
          log::Error(receiver->name() + ": " + e.what());
        }
      }
    }
  }
}

}  // namespace contrail
