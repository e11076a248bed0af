#pragma once
// Rigid bodies and colliders, simulated by Bullet. A collider belongs to the
// nearest rigid body on its own object or an ancestor (a compound body);
// without one it is static. Fields may be changed at any time: the physics
// world picks the change up at its next step.
//
// Contacts are reported to components (see Component::OnTriggerEnter and
// friends): to those on the collider's own object and, when different, on
// its rigid body's object, with the other collider as argument.
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/core/component.h"

class btRigidBody;

namespace contrail {

class RigidBody;
class World;

class Collider : public Component {
 public:
  ~Collider() override;

  // A trigger reports enter, stay and leave and never pushes anything.
  bool isTrigger = false;
  // Level geometry that altitude is measured to (terrain, runways, buildings).
  // Only static solids count: a ground flag on a body's or a trigger's
  // collider is ignored, so planes and rounds never read as ground.
  bool isGround = false;
  glm::vec3 center{0.0f};  // in the object's local space

  // The body this collider moves with; nullptr for a static collider.
  RigidBody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  std::uint32_t slot_ = ~0u;  // the physics world's record while simulated
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
};

class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.0f};
};

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;  // end to end, caps included
  int direction = 1;    // axis: 0 x, 1 y, 2 z
};

// A mesh's convex hull, or, with convex false, its triangles themselves:
// terrain with hills, valleys and canyons. Triangles are static only (a
// concave mesh on a rigid body is simulated as its hull, with an error line);
// they are built once and again only when the mesh, scale or flag changes.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<const Mesh> sharedMesh;
  bool convex = true;
};

class RigidBody : public Component {
 public:
  ~RigidBody() override;

  float mass = 1.0f;
  bool isKinematic = false;  // moved by its transform only; pushes dynamic bodies
  bool useGravity = true;
  float drag = 0.0f;          // linear damping per second
  float angularDrag = 0.05f;  // angular damping per second

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& worldVelocity);
  glm::vec3 angularVelocity() const;  // radians per second, world axes
  void SetAngularVelocity(const glm::vec3& worldRadiansPerSecond);
  // Forces and torques act during the next physics world step only.
  void AddForce(const glm::vec3& worldForce);
  void AddRelativeForce(const glm::vec3& localForce);
  void AddTorque(const glm::vec3& worldTorque);
  void AddRelativeTorque(const glm::vec3& localTorque);
  // Principal moments of inertia about the body's own axes, from its colliders.
  glm::vec3 inertiaTensor() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  btRigidBody* simulated() const { return simulated_; }
  std::uint32_t slot_ = ~0u;  // the physics world's record while simulated
  // Its Bullet body while simulated, kept here so that the game's many
  // velocity and force calls need no look-up of the physics world.
  btRigidBody* simulated_ = nullptr;
};

// What a solid contact reports to one side of it.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  RigidBody* rigidbody = nullptr;  // the other collider's body, if any
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};            // from the other collider toward this one
  glm::vec3 relativeVelocity{0.0f};  // the other's velocity minus this one's, as they met
};

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0, 0, 1};
  float maxDistance = 0;
};

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

// Counts of the step's work since the physics world began, for tests and
// benchmarks: how often a collider was read, a shape was built, a terrain's
// tree was built (a terrain's shape is kept for its mesh's next use) and a
// fast body was swept against the solids on its way.
struct PhysicsStats {
  std::uint64_t collidersRead = 0;
  std::uint64_t shapesBuilt = 0;
  std::uint64_t terrainTreesBuilt = 0;
  std::uint64_t solidSweeps = 0;
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld();

  // The physics world attached to `world`, or nullptr when it has none.
  static PhysicsWorld* Of(const World& world);

  void SetGravity(const glm::vec3& gravity);
  glm::vec3 gravity() const;
  const PhysicsStats& stats() const;

  // The nearest solid collider hit by the ray within maxDistance; triggers
  // are not hit. Colliders of `ignore`'s body (or of `ignore` itself, when it
  // has no body) are skipped, so a plane's gun never hits the plane.
  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance, const SceneObject* ignore = nullptr) const;
  // Raycast for each ray, all at once: the objects near any of them are found
  // once, and each ray is tested against those it comes near (a gun's rounds
  // in a step, short and close together).
  std::vector<std::optional<RaycastHit>> RaycastAll(std::span<const Ray> rays,
                                                    const SceneObject* ignore = nullptr) const;
  // The nearest ground collider (static, solid, isGround) hit by the ray.
  std::optional<RaycastHit> RaycastGround(const glm::vec3& origin, const glm::vec3& direction,
                                          float maxDistance) const;

 private:
  struct Impl;
  static Impl* For(const World& world);
  std::unique_ptr<Impl> impl_;
  friend class Collider;
  friend class RigidBody;
};

}  // namespace contrail
