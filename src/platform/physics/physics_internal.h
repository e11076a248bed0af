#pragma once
// The physics world's records: one per simulated collider and rigid body,
// kept in slot vectors so that Bullet objects point back at them by index.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/core/slot_pool.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_terrain.h"

namespace contrail {

constexpr std::uint32_t kNoSlot = ~0u;

// Mesh is a convex hull; ConcaveMesh the triangles themselves, static only.
enum class ShapeKind : std::uint8_t { None, Sphere, Box, Capsule, Mesh, ConcaveMesh };

// What a collider's Bullet shape was built from; rebuilt when it differs.
struct ShapeKey {
  ShapeKind kind = ShapeKind::None;
  glm::vec3 dims{0.0f};  // sphere radius, box size, capsule radius/height/direction
  glm::vec3 scale{1.0f};
  const Mesh* mesh = nullptr;
  bool trigger = false;
  bool operator==(const ShapeKey&) const = default;
};

// The same shape, but for rounding: a scale read off a turning world matrix
// differs in its last bits from step to step, and a rebuild costs far more
// than the difference matters.
bool SameShape(const ShapeKey& a, const ShapeKey& b);

// What a collider's shape and place are read from, as it stood at the last
// step: its fields, its object and every ancestor, their local transforms
// below its frame (the body, or the world) and, from the body up, what makes
// the body's world scale. Equal inputs give an equal shape and place, so the
// collider is left as it is; other ancestors mean it may belong to another
// body.
struct ColliderInputs {
  struct Local {
    const SceneObject* object = nullptr;
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1.0f};
    bool operator==(const Local&) const = default;
  };
  enum class Change { None, Moved, Reparented };
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};  // radius, box size, or capsule radius, height and direction
  const Mesh* mesh = nullptr;
  bool convex = true;
  bool trigger = false;
  bool ground = false;
  bool read = false;             // false until first read: nothing is equal to it
  Local own;                     // the collider's object
  std::vector<Local> ancestors;  // its parent, grandparent, ... up to the root
};

struct ColliderRecord {
  Collider* collider = nullptr;      // nullptr: a free slot
  ShapeKind type = ShapeKind::None;  // which collider class it is
  std::uint32_t generation = 0;      // grows when the slot is freed
  std::uint32_t serial = 0;          // order of enabling, for a stable event order
  std::uint32_t body = kNoSlot;
  int childIndex = -1;  // place in the body's compound, for a solid collider of a body
  bool attachDirty = false;
  bool badInputLogged = false;
  bool concaveOnBodyLogged = false;
  ShapeKey key;
  btScalar halfThickness = 0;  // of its shape: the least half-extent of its own bounds
  ColliderInputs inputs;
  std::shared_ptr<btCollisionShape> shape;        // a terrain's is shared with TerrainShapes
  std::unique_ptr<btCollisionObject> own;         // static colliders and triggers
  btTransform pose = btTransform::getIdentity();  // world pose, or pose in the body
  // Where the shape sits in the collider's frame: a terrain's height field
  // is centred on its grid (static only, so never in a body's compound).
  btTransform shapeOffset = btTransform::getIdentity();
};

struct BodyRecord {
  RigidBody* rigidbody = nullptr;  // nullptr: a free slot
  SceneObject* object = nullptr;   // the rigid body's, read every step without a call
  std::uint32_t generation = 0;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<std::uint32_t> members;  // every collider slot attached to it
  std::vector<std::uint32_t> solids;   // the solid ones, in compound order
  float mass = 0;
  bool kinematic = false;
  bool useGravity = false;
  float drag = -1, angularDrag = -1;
  std::uint64_t gravityVersion = 0;
  bool badInputLogged = false;
  glm::vec3 writtenPosition{0.0f};
  glm::quat writtenRotation{1, 0, 0, 0};
  btMatrix3x3 writtenBasis{btMatrix3x3::getIdentity()};  // the Bullet basis last written back
  glm::vec3 velocityBefore{0.0f};  // at the start of the step, for contact reports
  btTransform poseBefore = btTransform::getIdentity();  // at the start of the step, for sweeps
  // The motion threshold: a step longer than this is swept (physics_sweeps.cpp).
  btScalar sweepThreshold = 0;
};

// One touching pair of colliders in a step; `a` has the lower serial.
struct Touch {
  std::uint64_t key = 0;
  bool trigger = false;
  std::uint32_t a = 0, aGeneration = 0, b = 0, bGeneration = 0;
  glm::vec3 point{0.0f};
  glm::vec3 normalOnA{0.0f};    // from b toward a
  glm::vec3 velocityOfB{0.0f};  // relative to a
  bool operator<(const Touch& o) const {
    return key < o.key || (key == o.key && trigger < o.trigger);
  }
  bool SamePair(const Touch& o) const { return key == o.key && trigger == o.trigger; }
};

struct PhysicsWorld::Impl : BulletWorld {
  explicit Impl(World& w);
  ~Impl();

  World& world;
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  std::uint64_t gravityVersion = 1;

  SlotPool<ColliderRecord> colliders;
  SlotPool<BodyRecord> bodies;
  std::unordered_map<const SceneObject*, std::uint32_t> bodyByObject;
  TerrainShapes terrains;
  std::uint32_t nextSerial = 1;

  std::vector<Touch> touches, previous, leaving;
  // The slots of the colliders placed as ground, which ground ray casts meet
  // one by one: a handful, among hundreds of other objects in the broadphase.
  std::vector<std::uint32_t> ground;
  // Ground ray casts answered since the ground last moved, for the same
  // question asked again: a plane's altitude is read by its pilot, its assist
  // and its autopilot.
  struct GroundAnswer {
    glm::vec3 origin, direction;
    float maxDistance;
    std::optional<RaycastHit> hit;
  };
  std::vector<GroundAnswer> groundAnswers;
  std::vector<std::uint32_t> swept;  // the bodies that moved far enough this step to be swept
  // By body slot: what Bullet's broadphase paired it with this step.
  struct Nearby {
    bool solid = false;                  // its solids met some solid of another body or the world
    bool paired = false;                 // its solids met anything at all
    btScalar thinnest = BT_LARGE_FLOAT;  // the half-thickness of the thinnest thing
  };
  std::vector<Nearby> nearby;
  PhysicsStats stats;

  // Registration (physics_registration.cpp).
  void AddCollider(Collider& collider);
  void RemoveCollider(std::uint32_t slot);
  void AddBody(RigidBody& rigidbody);
  void RemoveBody(std::uint32_t slot);
  std::uint32_t BodyAbove(const SceneObject& object) const;

  // One physics world step: sync, simulate, write back, report.
  void Step();
  // Queries (physics_raycast.cpp): a ray meets everything the broadphase
  // finds along it, the ground colliders, or the objects given.
  enum class Among { Everything, Ground, Near };
  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance, const SceneObject* ignore,
                                    Among among = Among::Everything,
                                    std::span<btCollisionObject* const> near = {});
  std::vector<std::optional<RaycastHit>> RaycastAll(std::span<const Ray> rays,
                                                    const SceneObject* ignore);
  std::optional<RaycastHit> RaycastGround(const glm::vec3& origin, const glm::vec3& direction,
                                          float maxDistance);

 private:
  // The step (physics_world.cpp; SyncColliders in physics_changes.cpp).
  void SyncBodies();
  void SyncColliders();
  void WriteBack();
  // Continuous collision (physics_sweeps.cpp).
  void FindWhatIsNear();
  // For a body that moved further than its threshold.
  void SweepIfFast(std::uint32_t slot);
  void StopAtSolids(std::uint32_t slot, const btVector3& motion);
  void SweepTriggers();
  std::optional<btVector3> ContactNormal(const btCollisionObject& self,
                                         const btCollisionObject& other);
  btVector3 SupportPoint(const BodyRecord& body, const btTransform& pose,
                         const btVector3& direction) const;
  // Contact reports (physics_contacts.cpp).
  void CollectTouches();
  void DeliverTouches();
  void Deliver(const Touch& touch, int phase);
  Touch MakeTouch(const ColliderRecord& first, const ColliderRecord& second, const glm::vec3& point,
                  const glm::vec3& normalOnFirst) const;
  void SortTouches();
  ColliderRecord* Live(std::uint32_t slot, std::uint32_t generation);
  const ColliderRecord* ColliderOf(const btCollisionObject& object, int childIndex) const;
  // Registration (physics_registration.cpp).
  void Attach(std::uint32_t slot);
  void ReattachBelow(const SceneObject& object);
  // What changed in a collider's inputs since the last step, keeping the
  // new ones (physics_changes.cpp).
  ColliderInputs::Change ReadInputs(ColliderRecord& record) const;
  // Shapes and places (physics_shapes.cpp).
  void Refresh(std::uint32_t slot, bool force);
  void Place(std::uint32_t slot);
  void Unplace(std::uint32_t slot);
  bool ReadCollider(ColliderRecord& record, ShapeKey& key, btTransform& pose);
  bool BuildShape(ColliderRecord& record, const ShapeKey& key);
  void RebuildCompound(BodyRecord& body);
  // Body settings (physics_bodies.cpp).
  void UpdateMass(BodyRecord& body);
  void ApplySettings(BodyRecord& body);
  void AddBodyToWorld(BodyRecord& body);
};

}  // namespace contrail
