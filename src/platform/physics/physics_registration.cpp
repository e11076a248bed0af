// Registration: colliders and rigid bodies coming and going, and each
// collider finding the body it belongs to.
#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics_convert.h"
#include "platform/physics/physics_internal.h"

namespace contrail {

// Keeps colliders and rigid bodies in slot pools and links each collider to the nearest registered
// body, searching from its own object up to the root. A new collider looks upward for its body,
// while a new body walks down its hierarchy to claim colliders. A removed body only marks its
// colliders, which are attached again later. Attach does the linking for both kinds of arrival and
// depends on `bodyByObject` being up to date when it runs.
std::uint32_t PhysicsWorld::Impl::BodyAbove(const SceneObject& object) const {
  for (const SceneObject* o = &object; o; o = o->parent())
    if (auto found = bodyByObject.find(o); found != bodyByObject.end()) return found->second;
  return kNoSlot;
}

void PhysicsWorld::Impl::AddCollider(Collider& collider) {
  const std::uint32_t slot = colliders.Acquire();
  ColliderRecord& record = colliders[slot];
  record.collider = &collider;
  record.type = dynamic_cast<SphereCollider*>(&collider)    ? ShapeKind::Sphere
                : dynamic_cast<BoxCollider*>(&collider)     ? ShapeKind::Box
                : dynamic_cast<CapsuleCollider*>(&collider) ? ShapeKind::Capsule
                : dynamic_cast<MeshCollider*>(&collider)    ? ShapeKind::Mesh
                                                            : ShapeKind::None;
  // Slots are reused but serials move on, so a collider registered again sorts behind those
  // already there.
  record.serial = nextSerial++;
  record.body = kNoSlot;
  // A collider with no body above it would otherwise match the kNoSlot just set, and Attach would
  // return without placing it.
  record.attachDirty = true;
  record.key = ShapeKey{};
  record.inputs = ColliderInputs{};
  collider.slot_ = slot;
  Attach(slot);
}

void PhysicsWorld::Impl::RemoveCollider(std::uint32_t slot) {
  ColliderRecord& record = colliders[slot];
  // Comes first, while the record still names the collider, body and shape to be taken out.
  Unplace(slot);
  if (record.body != kNoSlot) std::erase(bodies[record.body].members, slot);
  record.collider->slot_ = kNoSlot;
  record.collider = nullptr;
  record.shape.reset();
  record.badInputLogged = false;
  record.concaveOnBodyLogged = false;
  // Touches still held in `previous` now fail the check in Live.
  ++record.generation;
  colliders.Release(slot);
}

void PhysicsWorld::Impl::AddBody(RigidBody& rigidbody) {
  SceneObject& object = rigidbody.object();
  if (bodyByObject.contains(&object)) {
    log::Error(object.name() + ": only one rigid body per object is simulated");
    return;
  }
  const std::uint32_t slot = bodies.Acquire();
  BodyRecord& record = bodies[slot];
  record.rigidbody = &rigidbody;
  record.object = &object;
  record.compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, record.compound.get());
  record.body = std::make_unique<btRigidBody>(info);
  // The -1 tells ColliderOf that this object is a body, whose slot is in the second index.
  record.body->setUserIndex(-1);
  record.body->setUserIndex2(static_cast<int>(slot));
  // Without this flag Bullet gives the body the world's gravity when it is added, whatever its own
  // settings say.
  record.body->setFlags(BT_DISABLE_WORLD_GRAVITY);
  record.body->setActivationState(DISABLE_DEACTIVATION);
  record.writtenPosition = object.transform().position();
  record.writtenRotation = object.transform().rotation();
  // A place that is not a number is reported by the step and never reaches Bullet.
  if (Finite(record.writtenPosition) && Finite(record.writtenRotation))
    record.body->setWorldTransform(
        ToBt(record.writtenPosition, glm::normalize(record.writtenRotation)));
  record.body->setInterpolationWorldTransform(record.body->getWorldTransform());
  record.kinematic = rigidbody.isKinematic;
  record.mass = 0;
  // Values left by the slot's last body must not pass for settings already applied; gravity
  // version 0 differs from the world's, which starts at 1.
  record.drag = record.angularDrag = -1;
  record.gravityVersion = 0;
  record.badInputLogged = false;
  rigidbody.slot_ = slot;
  rigidbody.simulated_ = record.body.get();
  ApplySettings(record);
  UpdateMass(record);
  AddBodyToWorld(record);
  // Must come before ReattachBelow, because Attach finds the new body through this map.
  bodyByObject[&object] = slot;
  ReattachBelow(object);
}

void PhysicsWorld::Impl::RemoveBody(std::uint32_t slot) {
  BodyRecord& record = bodies[slot];
  // Its colliders find their new owner (an outer body, or none) at the next step.
  for (std::uint32_t member : record.members) {
    ColliderRecord& collider = colliders[member];
    // Bullet's world holds plain pointers, so the object leaves the world before it is destroyed.
    if (collider.own) dynamics.removeCollisionObject(collider.own.get());
    collider.own.reset();
    collider.childIndex = -1;
    collider.body = kNoSlot;
    // Attaching here would find this same body, whose map entry still exists. The mark also makes
    // Attach go on when no outer body is found and the slot is kNoSlot both before and after.
    collider.attachDirty = true;
  }
  record.members.clear();
  record.solids.clear();
  // Out of the world first, then the body, then the compound it points to.
  dynamics.removeRigidBody(record.body.get());
  record.body.reset();
  record.compound.reset();
  bodyByObject.erase(&record.rigidbody->object());
  record.rigidbody->slot_ = kNoSlot;
  record.rigidbody->simulated_ = nullptr;
  record.rigidbody = nullptr;
  record.object = nullptr;
  ++record.generation;
  bodies.Release(slot);
}

// Colliders below an inner body are visited too, but that body is nearer, so Attach leaves them as
// they are.
void PhysicsWorld::Impl::ReattachBelow(const SceneObject& object) {
  WalkHierarchy(object, [&](const SceneObject& o) {
    for (const auto& component : o.components())
      if (auto* collider = dynamic_cast<Collider*>(component.get());
          collider && collider->slot_ != kNoSlot)
        Attach(collider->slot_);
    return Walk::Children;
  });
}

// Finds the collider's body along its ancestors and places it there.
void PhysicsWorld::Impl::Attach(std::uint32_t slot) {
  ColliderRecord& record = colliders[slot];
  const SceneObject& object = record.collider->object();
  const std::uint32_t body = BodyAbove(object);
  const bool wasDirty = std::exchange(record.attachDirty, false);
  if (body == record.body && !wasDirty) return;
  // Needs the old body, so it runs before `record.body` changes.
  Unplace(slot);
  if (record.body != kNoSlot) std::erase(bodies[record.body].members, slot);
  record.body = body;
  if (body != kNoSlot) bodies[body].members.push_back(slot);
  // Forced because the pose is relative to the owner: a collider at x = 12 has 2 under an unturned
  // body at x = 10, though its shape is unchanged.
  Refresh(slot, true);
}

}  // namespace contrail
