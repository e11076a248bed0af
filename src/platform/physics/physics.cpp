/*
 * Connects the public physics interface to the Impl that runs the simulation. A PhysicsWorld
 * registers itself as a service of its World and hooks its step into physicsWorldStep; colliders
 * and rigid bodies look it up there when enabled, disabled or destroyed, and hold a slot, an index
 * into its records, while simulated. Velocity, force and inertia calls go straight to the Bullet
 * body instead, so on a body that is not simulated they read zero or do nothing.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics_convert.h"
#include "platform/physics/physics_internal.h"

namespace contrail {
namespace {

[[gnu::cold, gnu::noinline]] bool Refuse(const RigidBody& body, const char* what) {
  log::Error(body.object().name() + ": " + what + " is not a number");
  return false;
}

// A value that is not a number would spread through the whole simulation.
// The game sets velocities and forces of every body every step: the check
// stays inline, the report out of the way.
bool Usable(const RigidBody& body, const glm::vec3& v, const char* what) {
  return Finite(v) || Refuse(body, what);
}
}  // namespace

PhysicsWorld* PhysicsWorld::Of(const World& world) { return world.services.Find<PhysicsWorld>(); }

PhysicsWorld::Impl* PhysicsWorld::For(const World& world) {
  PhysicsWorld* physics = Of(world);
  return physics ? physics->impl_.get() : nullptr;
}

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>(world)) {
  world.services.Attach(*this);
  // The callback holds this object's address, so the object must stay where it is; the header
  // deletes copying, and with it moving.
  world.physicsWorldStep = [this] { impl_->Step(); };
}

// Unhooks the step before impl_ goes, as the callback would otherwise run on a dead object.
// Components that outlive the physics world then find no service and skip their removal.
PhysicsWorld::~PhysicsWorld() {
  impl_->world.physicsWorldStep = nullptr;
  impl_->world.services.Detach(*this);
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  impl_->gravity = gravity;
  // Bodies are not touched here: ApplySettings finds that a body's stored version differs and
  // hands it the new gravity.
  ++impl_->gravityVersion;
}

glm::vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

const PhysicsStats& PhysicsWorld::stats() const { return impl_->stats; }

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance,
                                                const SceneObject* ignore) const {
  return impl_->Raycast(origin, direction, maxDistance, ignore);
}

std::vector<std::optional<RaycastHit>> PhysicsWorld::RaycastAll(std::span<const Ray> rays,
                                                                const SceneObject* ignore) const {
  return impl_->RaycastAll(rays, ignore);
}

std::optional<RaycastHit> PhysicsWorld::RaycastGround(const glm::vec3& origin,
                                                      const glm::vec3& direction,
                                                      float maxDistance) const {
  return impl_->RaycastGround(origin, direction, maxDistance);
}

// ---- colliders --------------------------------------------------------------

Collider::~Collider() {
  // The record points back at this component, so one destroyed while still simulated has to take
  // its record out itself.
  if (slot_ == kNoSlot) return;
  if (PhysicsWorld::Impl* physics = PhysicsWorld::For(world())) physics->RemoveCollider(slot_);
}

void Collider::OnEnable() {
  // A second enable must not add a second record. Without a physics world slot_ stays kNoSlot, and
  // a later call can still add the collider.
  if (slot_ != kNoSlot) return;
  if (PhysicsWorld::Impl* physics = PhysicsWorld::For(world())) physics->AddCollider(*this);
}

void Collider::OnDisable() {
  if (slot_ == kNoSlot) return;
  if (PhysicsWorld::Impl* physics = PhysicsWorld::For(world())) physics->RemoveCollider(slot_);
}

RigidBody* Collider::attachedRigidbody() const {
  // A collider that is not simulated gets nullptr too, so that answer alone does not prove it
  // static.
  if (slot_ == kNoSlot) return nullptr;
  const PhysicsWorld::Impl* physics = PhysicsWorld::For(world());
  if (!physics) return nullptr;
  const std::uint32_t body = physics->colliders[slot_].body;
  return body == kNoSlot ? nullptr : physics->bodies[body].rigidbody;
}

// ---- rigid bodies -----------------------------------------------------------

RigidBody::~RigidBody() {
  if (slot_ == kNoSlot) return;
  if (PhysicsWorld::Impl* physics = PhysicsWorld::For(world())) physics->RemoveBody(slot_);
}

void RigidBody::OnEnable() {
  if (slot_ != kNoSlot) return;
  if (PhysicsWorld::Impl* physics = PhysicsWorld::For(world())) physics->AddBody(*this);
}

void RigidBody::OnDisable() {
  if (slot_ == kNoSlot) return;
  if (PhysicsWorld::Impl* physics = PhysicsWorld::For(world())) physics->RemoveBody(slot_);
}

glm::vec3 RigidBody::velocity() const {
  const btRigidBody* body = simulated();
  return body ? ToGlm(body->getLinearVelocity()) : glm::vec3(0.0f);
}

void RigidBody::SetVelocity(const glm::vec3& worldVelocity) {
  btRigidBody* body = simulated();
  if (body && Usable(*this, worldVelocity, "velocity"))
    body->setLinearVelocity(ToBt(worldVelocity));
}

glm::vec3 RigidBody::angularVelocity() const {
  const btRigidBody* body = simulated();
  return body ? ToGlm(body->getAngularVelocity()) : glm::vec3(0.0f);
}

void RigidBody::SetAngularVelocity(const glm::vec3& worldRadiansPerSecond) {
  btRigidBody* body = simulated();
  if (body && Usable(*this, worldRadiansPerSecond, "angular velocity"))
    body->setAngularVelocity(ToBt(worldRadiansPerSecond));
}

void RigidBody::AddForce(const glm::vec3& worldForce) {
  btRigidBody* body = simulated();
  // Bullet sums the forces, so 10 and then 5 along one axis act as 15 in the step.
  if (body && Usable(*this, worldForce, "force")) body->applyCentralForce(ToBt(worldForce));
}

void RigidBody::AddRelativeForce(const glm::vec3& localForce) {
  // Turns by the rotation only, without scale: (0, 0, 5) on an object turned 90 degrees about +Y
  // becomes (5, 0, 0).
  AddForce(transform().rotation() * localForce);
}

void RigidBody::AddTorque(const glm::vec3& worldTorque) {
  btRigidBody* body = simulated();
  if (body && Usable(*this, worldTorque, "torque")) body->applyTorque(ToBt(worldTorque));
}

void RigidBody::AddRelativeTorque(const glm::vec3& localTorque) {
  AddTorque(transform().rotation() * localTorque);
}

glm::vec3 RigidBody::inertiaTensor() const {
  const btRigidBody* body = simulated();
  // Bullet derives this from the inverse it stores, so a kinematic body, whose inverse is zero,
  // reads zero as well.
  return body ? ToGlm(body->getLocalInertia()) : glm::vec3(0.0f);
}

}  // namespace contrail
