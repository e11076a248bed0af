// Keeping Bullet's objects in step with the scene: registration of colliders
// and bodies, their shapes and places, and the body poses written back.
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics_internal.h"

namespace contrail {
namespace {

// Components and Bullet objects meet in two slot tables, colliders and bodies; each component
// holds its slot number, and Bullet objects carry slots in their user indices. A collider flows
// through Attach, which finds its body, then Refresh, which reads fields into a shape key and a
// pose, then Unplace, BuildShape and Place. Solid colliders of a body become children of its
// compound, while triggers and bodiless colliders get a collision object of their own. Step pulls
// scene changes into Bullet, advances it once and writes dynamic poses back. Bullet holds plain
// pointers to shapes and objects, so they leave the world before they are destroyed.
constexpr float kStep = static_cast<float>(Clock::kPhysicsStep);
constexpr int kAllGroups =
    kStaticSolid | kStaticTrigger | kKinematicSolid | kDynamicSolid | kBodyTrigger;

// A pair needs the consent of both masks, so the table has to stay symmetric. A kinematic solid
// and a static trigger name each other and pair; a kinematic and a static solid do not, since
// neither could be pushed by the other.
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

// Pairs only what the masks allow, and never two parts of one body.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    const int body0 = static_cast<const btCollisionObject*>(p0->m_clientObject)->getUserIndex2();
    const int body1 = static_cast<const btCollisionObject*>(p1->m_clientObject)->getUserIndex2();
    // User index 2 is the body's slot, or -1 for a collider without a body. Two bodiless objects
    // share -1 yet are no parts of one body, hence the test for a negative value first.
    return body0 < 0 || body0 != body1;
  }
};

btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet's quaternion constructor takes w last, while glm's takes it first; WriteBack makes the
// opposite swap.
btTransform ToBt(const glm::vec3& position, const glm::quat& rotation) {
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBt(position));
}

bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(const glm::quat& q) { return Finite(glm::vec3(q.x, q.y, q.z)) && std::isfinite(q.w); }

glm::mat4 LocalMatrix(const Transform& t) {
  return glm::translate(glm::mat4(1.0f), t.localPosition) * glm::mat4_cast(t.localRotation) *
         glm::scale(glm::mat4(1.0f), t.localScale);
}

// The length of each basis column is the scale along that axis. Lengths carry no sign, so a
// mirrored axis comes out positive.
glm::vec3 LossyScale(const glm::mat4& m) {
  return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

// A collider object's frame: relative to its body's unscaled frame when it
// has one (built from local transforms alone, so it holds still while the body
// moves), else in the world.
struct Frame {
  glm::mat4 matrix{1.0f};
  glm::quat rotation{1, 0, 0, 0};
};

// The base must be the object itself or one of its ancestors, as the loop ends only on reaching
// it. Each ancestor is multiplied on the left, so the innermost transform acts first. For a
// collider on the body's own object the loop does not run and only the body's scale remains.
Frame FrameOf(const SceneObject& object, const SceneObject* base) {
  if (!base) return {object.transform().LocalToWorld(), object.transform().rotation()};
  Frame frame;
  for (const SceneObject* o = &object; o != base; o = o->parent()) {
    frame.matrix = LocalMatrix(o->transform()) * frame.matrix;
    frame.rotation = o->transform().localRotation * frame.rotation;
  }
  // The body's pose carries no scale; its object's scale stays with the shapes.
  const Transform& t = base->transform();
  // With a body scaled by 2, a child 3 units along x lands at 6 in the body's frame, and its shape
  // doubles too.
  frame.matrix =
      glm::scale(glm::mat4(1.0f), base->parent() ? LossyScale(t.LocalToWorld()) : t.localScale) *
      frame.matrix;
  return frame;
}

// Bullet multiplies velocity by (1 - damping) to the power of the time step, so this form gives
// exponential decay whatever the step. A drag of 0.5 becomes about 0.39, leaving 61% of the speed
// after one second; negative drag counts as none.
float Damping(float perSecond) { return 1.0f - std::exp(-std::max(perSecond, 0.0f)); }

}  // namespace

PhysicsWorld::Impl::Impl(World& w) : world(w) {
  filter = std::make_unique<PairFilter>();
  // Bullet keeps only the pointer; the filter member owns the object and has to live as long as
  // the broadphase uses it.
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
  // Static objects sleep and get their bounds refreshed only when moved.
  dynamics.setForceUpdateAllAabbs(false);
  // Gravity is set body by body in ApplySettings, so that useGravity can differ between them.
  dynamics.setGravity(btVector3(0, 0, 0));
  // Bounds stretched along the motion let a plane fly several steps before
  // its broadphase entry has to move.
  broadphase.setVelocityPrediction(2);
  // Simulation islands stay split, as Bullet sets them: unsplit, the solver
  // gets every contact, the triggers' too, and triggers would push.
}

// Records without a component are released slots and are skipped. Resetting slot_ leaves the
// surviving components unregistered instead of pointing into tables that are gone.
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

// ---- registration -----------------------------------------------------------

std::uint32_t PhysicsWorld::Impl::BodyAbove(const SceneObject& object) const {
  // The search starts at the object itself, so a body on the collider's own object wins over one
  // further up, and the nearest ancestor wins after that.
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
  record.serial = nextSerial++;
  record.body = kNoSlot;
  // Without this mark, Attach would return early for a collider with no body above it, because
  // kNoSlot already equals the body just set, and the collider would not be placed.
  record.attachDirty = true;
  record.key = ShapeKey{};
  collider.slot_ = slot;
  Attach(slot);
}

void PhysicsWorld::Impl::RemoveCollider(std::uint32_t slot) {
  ColliderRecord& record = colliders[slot];
  // This has to come before the shape is reset and while the body slot is still known: the
  // compound or the collision object points at the shape.
  Unplace(slot);
  if (record.body != kNoSlot) std::erase(bodies[record.body].members, slot);
  record.collider->slot_ = kNoSlot;
  record.collider = nullptr;
  record.shape.reset();
  record.chain.clear();
  record.badInputLogged = false;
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
  record.compound = std::make_unique<btCompoundShape>();
  // The mass of 1 only serves construction, as UpdateMass replaces it below. No motion state is
  // given, because poses are read and written directly.
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, record.compound.get());
  record.body = std::make_unique<btRigidBody>(info);
  // An index of -1 marks the object as a body's compound; objects made by Place carry their
  // collider's slot here instead.
  record.body->setUserIndex(-1);
  record.body->setUserIndex2(static_cast<int>(slot));
  record.body->setFlags(BT_DISABLE_WORLD_GRAVITY);
  record.body->setActivationState(DISABLE_DEACTIVATION);
  record.writtenPosition = object.transform().position();
  record.writtenRotation = object.transform().rotation();
  // A place that is not a number is reported by the step and never reaches Bullet.
  if (Finite(record.writtenPosition) && Finite(record.writtenRotation))
    record.body->setWorldTransform(
        ToBt(record.writtenPosition, glm::normalize(record.writtenRotation)));
  // Bullet derives a kinematic body's velocity from the difference between these two transforms,
  // so equal ones keep the first placement from counting as motion.
  record.body->setInterpolationWorldTransform(record.body->getWorldTransform());
  // Copied before ApplySettings runs, so that it sees no switch of kind and does not try to remove
  // a body that is not in the world yet.
  record.kinematic = rigidbody.isKinematic;
  // Zero cannot equal the checked mass, which is above 0, so the first ApplySettings takes the
  // mass over. The drag of -1 serves the same purpose for ordinary drag values.
  record.mass = 0;
  record.drag = record.angularDrag = -1;
  record.gravityVersion = 0;
  record.badInputLogged = false;
  rigidbody.slot_ = slot;
  ApplySettings(record);
  UpdateMass(record);
  AddBodyToWorld(record);
  // The map entry must exist before ReattachBelow, since Attach finds the new body through it.
  bodyByObject[&object] = slot;
  ReattachBelow(object);
}

void PhysicsWorld::Impl::RemoveBody(std::uint32_t slot) {
  BodyRecord& record = bodies[slot];
  // Its colliders find their new owner (an outer body, or none) at the next step.
  for (std::uint32_t member : record.members) {
    // Members are only marked here. Calling Attach now would still find this body in the map and
    // would change the list being walked. The compound's children need no removal one by one, as
    // the whole compound goes below, and the shapes stay with their collider records.
    ColliderRecord& collider = colliders[member];
    if (collider.own) dynamics.removeCollisionObject(collider.own.get());
    collider.own.reset();
    collider.childIndex = -1;
    collider.body = kNoSlot;
    collider.attachDirty = true;
  }
  record.members.clear();
  record.solids.clear();
  dynamics.removeRigidBody(record.body.get());
  record.body.reset();
  record.compound.reset();
  // The key comes from the component, so the entry is erased before the pointer is cleared.
  bodyByObject.erase(&record.rigidbody->object());
  record.rigidbody->slot_ = kNoSlot;
  record.rigidbody = nullptr;
  ++record.generation;
  bodies.Release(slot);
}

void PhysicsWorld::Impl::ReattachBelow(const SceneObject& object) {
  WalkHierarchy(object, [&](const SceneObject& o) {
    // Colliders without a slot are passed over; AddCollider looks up their body when they
    // register. Those under a nearer body find the same one again and stay where they are.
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
  // The chain is recorded even when the body turns out to be the same; otherwise ChainChanged
  // would report the same move at each step.
  record.chain.clear();
  for (const SceneObject* o = object.parent(); o; o = o->parent()) record.chain.push_back(o);
  const std::uint32_t body = BodyAbove(object);
  const bool wasDirty = std::exchange(record.attachDirty, false);
  if (body == record.body && !wasDirty) return;
  // Unplace reaches the old compound through record.body, so it must run before that field
  // changes.
  Unplace(slot);
  if (record.body != kNoSlot) std::erase(bodies[record.body].members, slot);
  record.body = body;
  if (body != kNoSlot) bodies[body].members.push_back(slot);
  // Forced because the pose may now be measured in another frame: equal numbers under a new body
  // can still mean another place.
  Refresh(slot, true);
}

// If the object now has fewer ancestors, null differs from the expected one and the walk stops
// before following it. If it has more, the loop matches to its end and the leftover ancestor gives
// true: a recorded chain A, B against A, B, C counts as changed.
bool PhysicsWorld::Impl::ChainChanged(const ColliderRecord& record) const {
  const SceneObject* o = record.collider->object().parent();
  for (const SceneObject* expected : record.chain) {
    if (o != expected) return true;
    o = o->parent();
  }
  return o != nullptr;
}

// ---- shapes and places ------------------------------------------------------

// Reads the collider's shape and pose; false for values that are not numbers.
bool PhysicsWorld::Impl::ReadCollider(ColliderRecord& record, ShapeKey& key, btTransform& pose) {
  Collider& collider = *record.collider;
  // Solids of a body sit in its compound; everything else has its own world pose.
  const SceneObject* base = record.body != kNoSlot && !collider.isTrigger
                                ? &bodies[record.body].rigidbody->object()
                                : nullptr;
  const Frame frame = FrameOf(collider.object(), base);
  const glm::vec3 scale = LossyScale(frame.matrix);
  const glm::vec3 center(frame.matrix * glm::vec4(collider.center, 1.0f));

  // Starting from a blank key keeps fields that a kind does not use equal from one read to the
  // next, so they cannot cause a rebuild.
  key = ShapeKey{};
  key.trigger = collider.isTrigger;
  switch (record.type) {
    case ShapeKind::Sphere:
      key.kind = ShapeKind::Sphere;
      // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 with scale
      // (1, 2, 3) gives 1.5.
      key.dims.x = std::abs(static_cast<SphereCollider&>(collider).radius) *
                   std::max({scale.x, scale.y, scale.z});
      break;
    case ShapeKind::Box:
      key.kind = ShapeKind::Box;
      key.dims = glm::abs(static_cast<BoxCollider&>(collider).size) * scale;
      break;
    case ShapeKind::Capsule: {
      const auto& capsule = static_cast<CapsuleCollider&>(collider);
      const int axis = std::clamp(capsule.direction, 0, 2);
      key.kind = ShapeKind::Capsule;
      // The radius follows the wider of the two cross axes and the height its own axis; the third
      // number carries the axis to BuildShape. With direction 1, radius 0.5, height 2 and scale
      // (1, 3, 2) this gives radius 1, height 6 and axis 1.
      key.dims = {std::abs(capsule.radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]),
                  std::abs(capsule.height) * scale[axis], static_cast<float>(axis)};
      break;
    }
    case ShapeKind::Mesh:
      // A missing or empty mesh leaves the kind at None, which still counts as a successful read:
      // Refresh then drops the former shape and Place adds nothing.
      if (const Mesh* mesh = static_cast<MeshCollider&>(collider).sharedMesh.get();
          mesh && !mesh->vertices.empty()) {
        key.kind = ShapeKind::Mesh;
        key.mesh = mesh;
        key.scale = scale;
      }
      break;
    case ShapeKind::None:
      break;
  }
  // On false, Refresh returns at once, so the collider keeps its last good shape and place. The
  // message appears once per registration, as RemoveCollider clears the flag.
  if (!Finite(key.dims) || !Finite(key.scale) || !Finite(center) || !Finite(frame.rotation)) {
    if (!std::exchange(record.badInputLogged, true))
      log::Error(collider.object().name() + ": collider size or place is not a number");
    return false;
  }
  pose = ToBt(center, glm::normalize(frame.rotation));
  return true;
}

bool PhysicsWorld::Impl::BuildShape(ColliderRecord& record, const ShapeKey& key) {
  // The caller must have unplaced the collider first, since this destroys a shape that Bullet
  // might still point to.
  record.shape.reset();
  switch (key.kind) {
    case ShapeKind::None:
      return false;
    case ShapeKind::Sphere:
      record.shape = std::make_unique<btSphereShape>(key.dims.x);
      break;
    case ShapeKind::Box: {
      const glm::vec3 half = key.dims * 0.5f;
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // Bullet's margin lies inside the box; thin boxes need a thinner one.
      box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z})));
      record.shape = std::move(box);
      break;
    }
    case ShapeKind::Capsule: {
      const float radius = key.dims.x;
      // The height spans the whole capsule, but Bullet wants only the part between the cap
      // centres: height 2 with radius 0.5 leaves 1. A height below twice the radius gives 0, which
      // is a sphere.
      const float straight = std::max(0.0f, key.dims.y - 2 * radius);
      switch (static_cast<int>(key.dims.z)) {
        case 0:
          record.shape = std::make_unique<btCapsuleShapeX>(radius, straight);
          break;
        case 2:
          record.shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
          break;
        default:
          record.shape = std::make_unique<btCapsuleShape>(radius, straight);
      }
      break;
    }
    case ShapeKind::Mesh: {
      auto hull = std::make_unique<btConvexHullShape>();
      // Vertices that are not finite are left out. Passing false puts off the bounds, which are
      // then computed once after the loop instead of at every point.
      for (const glm::vec3& v : key.mesh->vertices)
        if (Finite(v)) hull->addPoint(ToBt(v * key.scale), false);
      if (hull->getNumPoints() == 0) return false;
      hull->recalcLocalAabb();
      hull->optimizeConvexHull();
      record.shape = std::move(hull);
      break;
    }
  }
  return true;
}

// Brings a collider's Bullet presence up to date with its fields and
// transform; `force` re-places it (after a change of body).
void PhysicsWorld::Impl::Refresh(std::uint32_t slot, bool force) {
  ColliderRecord& record = colliders[slot];
  ShapeKey key;
  btTransform pose;
  if (!ReadCollider(record, key, pose)) return;
  const bool placed = record.own || record.childIndex >= 0;
  // An unplaced collider comes through here at each call, so one whose mesh was missing gets its
  // place once the mesh is there.
  if (force || !placed || !(key == record.key)) {
    Unplace(slot);
    if (!(key == record.key) || !record.shape) BuildShape(record, key);
    record.key = key;
    // Stored before Place, which reads the pose from the record both for own objects and for
    // compound children.
    record.pose = pose;
    Place(slot);
    return;
  }
  if (pose == record.pose) return;
  record.pose = pose;
  if (record.own) {
    record.own->setWorldTransform(pose);
    // Static objects sleep, and the step refreshes bounds of active objects only, so a moved one
    // needs this call or it would still be found at its old place. Triggers on bodies stay active
    // and need none.
    if (record.body == kNoSlot) dynamics.updateSingleAabb(record.own.get());
  } else if (record.childIndex >= 0) {
    BodyRecord& body = bodies[record.body];
    body.compound->updateChildTransform(record.childIndex, pose, true);
    // Moving a child changes the compound's extent and with it the inertia.
    UpdateMass(body);
  }
}

void PhysicsWorld::Impl::Place(std::uint32_t slot) {
  ColliderRecord& record = colliders[slot];
  if (!record.shape) return;
  if (record.body != kNoSlot && !record.key.trigger) {
    // The collider must not be placed already, or its slot would stand twice in solids. Triggers
    // stay out of the compound because contact response is a flag of the whole collision object.
    BodyRecord& body = bodies[record.body];
    body.solids.push_back(slot);
    RebuildCompound(body);
    return;
  }
  int group;
  int flags = record.key.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
  record.own = std::make_unique<btCollisionObject>();
  if (record.body == kNoSlot) {
    group = record.key.trigger ? kStaticTrigger : kStaticSolid;
    flags |= btCollisionObject::CF_STATIC_OBJECT;
    record.own->setActivationState(ISLAND_SLEEPING);
  } else {
    group = kBodyTrigger;
    // Kinematic, because the trigger follows its transform through Refresh and no force should
    // move it.
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    record.own->setActivationState(DISABLE_DEACTIVATION);
  }
  record.own->setCollisionFlags(flags);
  record.own->setCollisionShape(record.shape.get());
  record.own->setWorldTransform(record.pose);
  record.own->setUserIndex(static_cast<int>(slot));
  record.own->setUserIndex2(record.body == kNoSlot ? -1 : static_cast<int>(record.body));
  dynamics.addCollisionObject(record.own.get(), group, MaskOf(group));
}

// A collider is placed in one of two ways, as an object of its own or as a compound child; for one
// that is not placed this does nothing.
void PhysicsWorld::Impl::Unplace(std::uint32_t slot) {
  ColliderRecord& record = colliders[slot];
  if (record.own) {
    dynamics.removeCollisionObject(record.own.get());
    record.own.reset();
  } else if (record.childIndex >= 0) {
    BodyRecord& body = bodies[record.body];
    std::erase(body.solids, slot);
    record.childIndex = -1;
    RebuildCompound(body);
  }
}

void PhysicsWorld::Impl::RebuildCompound(BodyRecord& body) {
  btCompoundShape& compound = *body.compound;
  while (compound.getNumChildShapes() > 0)
    compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  int index = 0;
  // Child indices follow the order of solids, and Refresh relies on them to move the right child.
  // With slots 4, 7 and 9 in the list, removing 7 moves 9 from index 2 to index 1, so all are
  // numbered afresh.
  for (std::uint32_t slot : body.solids) {
    ColliderRecord& record = colliders[slot];
    record.childIndex = index++;
    compound.addChildShape(record.pose, record.shape.get());
  }
  UpdateMass(body);
  // A body that is not in the world has no broadphase entry to update.
  if (body.body->getBroadphaseHandle()) dynamics.updateSingleAabb(body.body.get());
}

// ---- bodies -----------------------------------------------------------------

void PhysicsWorld::Impl::UpdateMass(BodyRecord& body) {
  btRigidBody& rb = *body.body;
  const int flags = rb.getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (body.kinematic) {
    rb.setMassProps(0, btVector3(0, 0, 0));
    // Bullet marks a body of mass 0 as static in setMassProps, so the flags are written afterwards
    // to leave it kinematic and not static.
    rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
  } else {
    btVector3 inertia(0, 0, 0);
    if (!body.solids.empty()) body.compound->calculateLocalInertia(body.mass, inertia);
    // A body without solid colliders turns like a ball half a metre across.
    const btScalar least = body.mass * 0.1f;
    // Bullet treats an inertia of 0 as an axis that cannot turn, and a tiny one would spin wildly,
    // hence a floor. For mass 10 it is 1 per axis without solids and 0.01 with them.
    inertia.setMax(btVector3(least, least, least) * (body.solids.empty() ? 1 : 0.01f));
    rb.setMassProps(body.mass, inertia);
    rb.setCollisionFlags(flags);
  }
  rb.updateInertiaTensor();
}

void PhysicsWorld::Impl::AddBodyToWorld(BodyRecord& body) {
  const int group = body.kinematic ? kKinematicSolid : kDynamicSolid;
  // Group and mask are fixed when the body is added, which is why ApplySettings takes a body out
  // and adds it again when isKinematic changes.
  dynamics.addRigidBody(body.body.get(), group, MaskOf(group));
}

// Picks up changed fields of the rigid body.
void PhysicsWorld::Impl::ApplySettings(BodyRecord& body) {
  RigidBody& rigidbody = *body.rigidbody;
  btRigidBody& rb = *body.body;
  float mass = rigidbody.mass;
  // Written as a negated comparison so that a mass that is not a number fails it too; such a body
  // goes on with mass 1.
  if (!(mass > 0) || !std::isfinite(mass)) {
    if (!std::exchange(body.badInputLogged, true))
      log::Error(rigidbody.object().name() + ": rigid body mass must be a number above 0");
    mass = 1;
  }
  if (rigidbody.isKinematic != body.kinematic) {
    dynamics.removeRigidBody(&rb);
    body.kinematic = rigidbody.isKinematic;
    body.mass = mass;
    UpdateMass(body);
    if (body.kinematic) {
      rb.setLinearVelocity(btVector3(0, 0, 0));
      rb.setAngularVelocity(btVector3(0, 0, 0));
      rb.setInterpolationWorldTransform(rb.getWorldTransform());
    }
    AddBodyToWorld(body);
    body.gravityVersion = 0;
  } else if (mass != body.mass) {
    body.mass = mass;
    UpdateMass(body);
    // Bullet stores gravity as a force, mass times acceleration, so clearing the version has the
    // block below set it again for the new mass.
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

// ---- the step ---------------------------------------------------------------

void PhysicsWorld::Impl::Step() {
  // Bodies go first, so that compounds rebuilt by SyncColliders refresh their bounds at the body's
  // current pose.
  SyncBodies();
  SyncColliders();
  // With 0 substeps Bullet advances exactly once by the given time, without saving up or
  // interpolating remainders.
  dynamics.stepSimulation(kStep, 0, kStep);
  WriteBack();
  CollectTouches();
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
      // Bullet keeps the last good pose, and for a dynamic body WriteBack then puts the simulated
      // pose over the bad values.
      continue;
    }
    if (body.kinematic) {
      // Bullet derives the velocity that pushes dynamic bodies from the move.
      rb.setWorldTransform(ToBt(position, glm::normalize(rotation)));
    } else if (position != body.writtenPosition || rotation != body.writtenRotation) {
      // Reached only when the transform differs from what WriteBack left, that is, when something
      // else moved the object. The body jumps there and keeps its velocity.
      rb.setWorldTransform(ToBt(position, glm::normalize(rotation)));
      rb.setInterpolationWorldTransform(rb.getWorldTransform());
      body.writtenPosition = position;
      body.writtenRotation = rotation;
    }
    body.velocityBefore = ToGlm(rb.getLinearVelocity());
  }
}

void PhysicsWorld::Impl::SyncColliders() {
  for (std::uint32_t slot = 0; slot < colliders.size(); ++slot) {
    ColliderRecord& record = colliders[slot];
    if (!record.collider) continue;
    // Attaching comes before the refresh, because the body decides the frame in which the pose is
    // read. Refresh still has to follow, as Attach may return early without looking at the fields.
    if (record.attachDirty || ChainChanged(record)) Attach(slot);
    Refresh(slot, false);
  }
}

void PhysicsWorld::Impl::WriteBack() {
  for (BodyRecord& body : bodies) {
    // For kinematic bodies the transform is the source of the pose, so nothing is written back.
    if (!body.rigidbody || body.kinematic) continue;
    const btTransform& pose = body.body->getWorldTransform();
    const btQuaternion q = pose.getRotation();
    Transform& t = body.rigidbody->transform();
    t.SetPosition(ToGlm(pose.getOrigin()));
    t.SetRotation(glm::quat(q.w(), q.x(), q.y(), q.z()));
    // Read back from the transform rather than copied from Bullet: conversion through a parent can
    // round the values, and the exact comparison in SyncBodies would take that for a move by the
    // scene.
    body.writtenPosition = t.position();
    body.writtenRotation = t.rotation();
  }
}

}  // namespace contrail
