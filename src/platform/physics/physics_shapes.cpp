// Shapes and places: each collider's Bullet shape, built from its fields and
// scale, and its place in the world or in its body's compound.
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics_convert.h"
#include "platform/physics/physics_internal.h"

namespace contrail {
namespace {

glm::mat4 LocalMatrix(const Transform& t) {
  return glm::translate(glm::mat4(1.0f), t.localPosition) * glm::mat4_cast(t.localRotation) *
         glm::scale(glm::mat4(1.0f), t.localScale);
}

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

Frame FrameOf(const SceneObject& object, const SceneObject* base) {
  if (!base) return {object.transform().LocalToWorld(), object.transform().rotation()};
  Frame frame;
  for (const SceneObject* o = &object; o != base; o = o->parent()) {
    frame.matrix = LocalMatrix(o->transform()) * frame.matrix;
    frame.rotation = o->transform().localRotation * frame.rotation;
  }
  // The body's pose carries no scale; its object's scale stays with the shapes.
  const Transform& t = base->transform();
  frame.matrix =
      glm::scale(glm::mat4(1.0f), base->parent() ? LossyScale(t.LocalToWorld()) : t.localScale) *
      frame.matrix;
  return frame;
}

}  // namespace

// Reads the collider's shape and pose; false for values that are not numbers.
bool PhysicsWorld::Impl::ReadCollider(ColliderRecord& record, ShapeKey& key, btTransform& pose) {
  ++stats.collidersRead;
  Collider& collider = *record.collider;
  // Solids of a body sit in its compound; everything else has its own world pose.
  const SceneObject* base =
      record.body != kNoSlot && !collider.isTrigger ? bodies[record.body].object : nullptr;
  const Frame frame = FrameOf(collider.object(), base);
  const glm::vec3 scale = LossyScale(frame.matrix);
  const glm::vec3 center(frame.matrix * glm::vec4(collider.center, 1.0f));

  key = ShapeKey{};
  key.trigger = collider.isTrigger;
  switch (record.type) {
    case ShapeKind::Sphere:
      key.kind = ShapeKind::Sphere;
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
      key.dims = {std::abs(capsule.radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]),
                  std::abs(capsule.height) * scale[axis], static_cast<float>(axis)};
      break;
    }
    case ShapeKind::Mesh: {
      const auto& meshCollider = static_cast<MeshCollider&>(collider);
      const Mesh* mesh = meshCollider.sharedMesh.get();
      if (!mesh || mesh->vertices.empty()) break;
      // Bullet moves no triangle mesh: on a body the hull stands in for it.
      const bool concave = !meshCollider.convex;
      if (concave && record.body != kNoSlot && !std::exchange(record.concaveOnBodyLogged, true))
        log::Error(collider.object().name() +
                   ": a concave mesh collider on a rigid body is simulated as its convex hull");
      key.kind = concave && record.body == kNoSlot ? ShapeKind::ConcaveMesh : ShapeKind::Mesh;
      key.mesh = mesh;
      key.scale = scale;
      break;
    }
    case ShapeKind::ConcaveMesh:
    case ShapeKind::None:
      break;
  }
  if (!Finite(key.dims) || !Finite(key.scale) || !Finite(center) || !Finite(frame.rotation)) {
    if (!std::exchange(record.badInputLogged, true))
      log::Error(collider.object().name() + ": collider size or place is not a number");
    return false;
  }
  pose = ToBt(center, glm::normalize(frame.rotation));
  return true;
}

bool PhysicsWorld::Impl::BuildShape(ColliderRecord& record, const ShapeKey& key) {
  record.shape.reset();
  record.shapeOffset.setIdentity();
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
      for (const glm::vec3& v : key.mesh->vertices)
        if (Finite(v)) hull->addPoint(ToBt(v * key.scale), false);
      if (hull->getNumPoints() == 0) return false;
      hull->recalcLocalAabb();
      hull->optimizeConvexHull();
      record.shape = std::move(hull);
      break;
    }
    case ShapeKind::ConcaveMesh: {
      TerrainShape terrain = terrains.Get(static_cast<MeshCollider&>(*record.collider).sharedMesh,
                                          key.scale, stats.terrainTreesBuilt);
      record.shape = std::move(terrain.shape);
      if (!record.shape) {
        if (!std::exchange(record.badInputLogged, true))
          log::Error(record.collider->object().name() + ": mesh collider has no usable triangles");
        return false;
      }
      record.shapeOffset = terrain.offset;
      record.halfThickness = terrain.halfThickness;
      ++stats.shapesBuilt;
      return true;
    }
  }
  record.halfThickness = HalfThickness(*record.shape);
  ++stats.shapesBuilt;
  return true;
}

// Brings a collider's Bullet presence up to date with its fields and
// transform; `force` re-places it (after a change of body).
void PhysicsWorld::Impl::Refresh(std::uint32_t slot, bool force) {
  ColliderRecord& record = colliders[slot];
  ShapeKey key;
  btTransform pose;
  // Attaching to another body re-reads the inputs here, so the next step
  // compares with what was read now.
  if (force) ReadInputs(record);
  if (!ReadCollider(record, key, pose)) return;
  const bool placed = record.own || record.childIndex >= 0;
  const bool sameShape = SameShape(key, record.key);
  // Ground is marked where it is placed.
  const bool regrounded = record.own && record.body == kNoSlot && !key.trigger &&
                          (record.own->getUserIndex3() == kGroundMark) != record.collider->isGround;
  if (force || !placed || !sameShape || regrounded) {
    Unplace(slot);
    // The key stays the one the shape was built from, so slow drift adds up
    // to a rebuild once it matters.
    if (!sameShape || !record.shape) {
      BuildShape(record, key);
      record.key = key;
    }
    record.pose = pose;
    Place(slot);
    return;
  }
  if (pose == record.pose) return;
  record.pose = pose;
  if (record.own) {
    record.own->setWorldTransform(pose * record.shapeOffset);
    if (record.body == kNoSlot) dynamics.updateSingleAabb(record.own.get());
  } else if (record.childIndex >= 0) {
    BodyRecord& body = bodies[record.body];
    body.compound->updateChildTransform(record.childIndex, pose, true);
    UpdateMass(body);
  }
}

void PhysicsWorld::Impl::Place(std::uint32_t slot) {
  ColliderRecord& record = colliders[slot];
  if (!record.shape) return;
  if (record.body != kNoSlot && !record.key.trigger) {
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
    const bool isGround = !record.key.trigger && record.collider->isGround;
    record.own->setUserIndex3(isGround ? kGroundMark : 0);
    if (isGround) {
      ground.push_back(slot);
      groundAnswers.clear();
    }
    record.own->setActivationState(ISLAND_SLEEPING);
  } else {
    group = kBodyTrigger;
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    record.own->setActivationState(DISABLE_DEACTIVATION);
  }
  record.own->setCollisionFlags(flags);
  record.own->setCollisionShape(record.shape.get());
  record.own->setWorldTransform(record.pose * record.shapeOffset);
  record.own->setUserIndex(static_cast<int>(slot));
  record.own->setUserIndex2(record.body == kNoSlot ? -1 : static_cast<int>(record.body));
  dynamics.addCollisionObject(record.own.get(), group, MaskOf(group));
}

void PhysicsWorld::Impl::Unplace(std::uint32_t slot) {
  ColliderRecord& record = colliders[slot];
  if (record.own) {
    if (record.own->getUserIndex3() == kGroundMark) {
      std::erase(ground, slot);
      groundAnswers.clear();
    }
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
  for (std::uint32_t slot : body.solids) {
    ColliderRecord& record = colliders[slot];
    record.childIndex = index++;
    compound.addChildShape(record.pose, record.shape.get());
  }
  UpdateMass(body);
  if (body.body->getBroadphaseHandle()) dynamics.updateSingleAabb(body.body.get());
}

}  // namespace contrail
