// Telling what changed since the last step, so that the step leaves alone
// the colliders that did not move (most of a level: its ground, buildings
// and rings, and every collider that sits still on its body) and rebuilds a
// shape only when its size really changed.
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/physics/physics_internal.h"

namespace contrail {
namespace {

// Relative to the size, with a floor for sizes near zero.
constexpr float kRelative = 1e-5f;
constexpr float kAbsolute = 1e-6f;

bool Close(const glm::vec3& a, const glm::vec3& b) {
  for (int i = 0; i < 3; ++i)
    if (!(std::abs(a[i] - b[i]) <=
          kAbsolute + kRelative * std::max(std::abs(a[i]), std::abs(b[i]))))
      return false;
  return true;
}

// Equality as ==, element by element (so 0 equals -0 and a value that is not
// a number equals nothing), without a branch per element: every collider is
// compared every step, and almost all compare equal. The parts are named
// before the & so that no operand is a call (clang warns of & on calls).
bool Same(const glm::vec3& a, const glm::vec3& b) {
  return (a.x == b.x) & (a.y == b.y) & (a.z == b.z);
}
bool Same(const glm::quat& a, const glm::quat& b) {
  return (a.x == b.x) & (a.y == b.y) & (a.z == b.z) & (a.w == b.w);
}
bool Same(const ColliderInputs::Local& a, const ColliderInputs::Local& b) {
  const bool object = a.object == b.object;
  const bool position = Same(a.position, b.position);
  const bool rotation = Same(a.rotation, b.rotation);
  const bool scale = Same(a.scale, b.scale);
  return object & position & rotation & scale;
}
template <class T>
bool Same(const T& a, const T& b) {
  return a == b;
}

// Compares with the stored value and stores the new one; whether it differed.
template <class T>
bool Differs(T& stored, const T& now) {
  if (Same(stored, now)) return false;
  stored = now;
  return true;
}

}  // namespace

bool SameShape(const ShapeKey& a, const ShapeKey& b) {
  return a.kind == b.kind && a.mesh == b.mesh && a.trigger == b.trigger && Close(a.dims, b.dims) &&
         Close(a.scale, b.scale);
}

ColliderInputs::Change PhysicsWorld::Impl::ReadInputs(ColliderRecord& record) const {
  ColliderInputs& in = record.inputs;
  const Collider& collider = *record.collider;
  bool moved = !std::exchange(in.read, true);
  moved |= Differs(in.center, collider.center);
  moved |= Differs(in.trigger, collider.isTrigger);
  moved |= Differs(in.ground, collider.isGround);
  glm::vec3 size(0.0f);
  const Mesh* mesh = nullptr;
  bool convex = true;
  switch (record.type) {
    case ShapeKind::Sphere:
      size.x = static_cast<const SphereCollider&>(collider).radius;
      break;
    case ShapeKind::Box:
      size = static_cast<const BoxCollider&>(collider).size;
      break;
    case ShapeKind::Capsule: {
      const auto& capsule = static_cast<const CapsuleCollider&>(collider);
      size = {capsule.radius, capsule.height, static_cast<float>(capsule.direction)};
      break;
    }
    case ShapeKind::Mesh: {
      const auto& meshCollider = static_cast<const MeshCollider&>(collider);
      mesh = meshCollider.sharedMesh.get();
      convex = meshCollider.convex;
      break;
    }
    case ShapeKind::ConcaveMesh:
    case ShapeKind::None:
      break;
  }
  moved |= Differs(in.size, size);
  moved |= Differs(in.mesh, mesh);
  moved |= Differs(in.convex, convex);

  // A solid's place in its body depends on the transforms below the body and
  // on the body's world scale; anything else on the whole way to the root.
  // That scale is made of the scales from the body up, and of their
  // rotations only where something above the body is scaled unevenly: a
  // plane flying under an unscaled parent keeps its solids as they are.
  const SceneObject* base =
      record.body != kNoSlot && !collider.isTrigger ? bodies[record.body].object : nullptr;
  bool turnsCount = false;
  if (base)
    for (const SceneObject* o = base->parent(); o && !turnsCount; o = o->parent()) {
      const glm::vec3& s = o->transform().localScale;
      turnsCount = !(s.x == s.y && s.y == s.z);
    }
  bool inFrame = true;  // still below the body, where whole transforms count
  const auto local = [&](const SceneObject& o) {
    const Transform& t = o.transform();
    ColliderInputs::Local now{&o, t.localPosition, t.localRotation, t.localScale};
    inFrame &= &o != base;
    if (!inFrame) {
      now.position = glm::vec3(0.0f);
      if (!turnsCount) now.rotation = glm::quat(1, 0, 0, 0);
    }
    return now;
  };
  // Its own object is kept beside the record, not behind a pointer: most
  // colliders sit on a root or on their body's object and need no more.
  moved |= Differs(in.own, local(collider.object()));
  bool reparented = false;
  std::size_t depth = 0;
  for (const SceneObject* o = collider.object().parent(); o; o = o->parent(), ++depth) {
    const ColliderInputs::Local now = local(*o);
    if (depth == in.ancestors.size()) {
      in.ancestors.push_back(now);
      reparented = true;
      continue;
    }
    ColliderInputs::Local& before = in.ancestors[depth];
    reparented |= before.object != o;
    moved |= Differs(before, now);
  }
  if (in.ancestors.size() != depth) {
    in.ancestors.resize(depth);
    reparented = true;
  }
  if (reparented) return ColliderInputs::Change::Reparented;
  return moved ? ColliderInputs::Change::Moved : ColliderInputs::Change::None;
}

// Beside ReadInputs, which it calls for every collider of the world each step.
void PhysicsWorld::Impl::SyncColliders() {
  for (std::uint32_t slot = 0; slot < colliders.size(); ++slot) {
    ColliderRecord& record = colliders[slot];
    if (!record.collider) continue;
    const ColliderInputs::Change change = ReadInputs(record);
    if (record.attachDirty || change == ColliderInputs::Change::Reparented) {
      Attach(slot);
    } else if (change == ColliderInputs::Change::None) {
      continue;
    }
    Refresh(slot, false);
  }
}

}  // namespace contrail
