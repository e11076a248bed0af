// The combat frame's scene stepped by Bullet alone, beside BM_CombatFrame.
// The game's run is recorded first: where each drone stands when the
// measured frames begin, where the player's plane is after each of them, and
// the aiming cone's hull. Bullet then replays it with the same shapes and
// the physics world's Bullet set-up (broadphase groups, pair filter,
// settings), the drones held at their speed and the plane and cone put where
// the game had them, one step per frame. BM_CombatFrame minus this is what the game and our sync add above
// Bullet's own step.
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "combat_scene.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/physics.h"

namespace contrail {
namespace {

using bench::kFrames;

btTransform PoseOf(const Transform& t) {
  const glm::vec3 p = t.position();
  const glm::quat q = glm::normalize(t.rotation());
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z));
}
btVector3 ToBullet(const glm::vec3& v) { return {v.x, v.y, v.z}; }

struct Recording {
  std::vector<btTransform> drones;
  std::vector<btVector3> droneVelocities;
  std::vector<btTransform> plane;  // after each measured frame
  std::vector<btVector3> planeVelocity;
  std::shared_ptr<const Mesh> cone;
};

Recording Record(const benchmark::State& state) {
  const auto enemies = static_cast<int>(state.range(0));
  bench::CombatRun run(state);
  Recording recording;
  World& world = run.engine.world;
  for (int i = 0; i < enemies; ++i) {
    SceneObject& drone = *world.FindByName("Enemy" + std::to_string(i));
    recording.drones.push_back(PoseOf(drone.transform()));
    recording.droneVelocities.push_back(ToBullet(drone.GetComponent<RigidBody>()->velocity()));
  }
  recording.cone = world.FindByName("Cone")->GetComponent<MeshCollider>()->sharedMesh;
  SceneObject& plane = *world.FindByName("PlayerPlane");
  for (int i = 0; i < kFrames; ++i) {
    recording.plane.push_back(PoseOf(plane.transform()));
    recording.planeVelocity.push_back(ToBullet(plane.GetComponent<RigidBody>()->velocity()));
    run.Frame();
  }
  return recording;
}

class BulletReplay {
 public:
  explicit BulletReplay(const Recording& recording) : recording_(recording) {
    ground_.setCollisionShape(&groundShape_);
    ground_.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -5, 0)));
    ground_.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    ground_.setUserIndex2(-1);
    bullet_.dynamics.addCollisionObject(&ground_, kStaticSolid, MaskOf(kStaticSolid));

    AddPlane(recording.plane[0], recording.planeVelocity[0]);
    for (const glm::vec3& v : recording.cone->vertices) coneShape_.addPoint(ToBullet(v), false);
    coneShape_.recalcLocalAabb();
    coneShape_.optimizeConvexHull();
    cone_.setCollisionShape(&coneShape_);
    cone_.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                            btCollisionObject::CF_KINEMATIC_OBJECT);
    cone_.setActivationState(DISABLE_DEACTIVATION);
    cone_.setUserIndex2(0);
    bullet_.dynamics.addCollisionObject(&cone_, kBodyTrigger, MaskOf(kBodyTrigger));
    for (std::size_t i = 0; i < recording.drones.size(); ++i)
      AddPlane(recording.drones[i], recording.droneVelocities[i]);
  }
  BulletReplay(const BulletReplay&) = delete;
  BulletReplay& operator=(const BulletReplay&) = delete;
  ~BulletReplay() {
    for (auto& body : bodies_) bullet_.dynamics.removeRigidBody(body.get());
    bullet_.dynamics.removeCollisionObject(&cone_);
    bullet_.dynamics.removeCollisionObject(&ground_);
  }

  void Frame(int frame) {
    // The drones held at their speed along their noses, as the game holds them.
    for (std::size_t i = 1; i < bodies_.size(); ++i)
      bodies_[i]->setLinearVelocity(bodies_[i]->getWorldTransform().getBasis().getColumn(2) *
                                    speeds_[i]);
    // The plane and its cone where the game had them.
    btRigidBody& plane = *bodies_[0];
    plane.setWorldTransform(recording_.plane[frame]);
    plane.setInterpolationWorldTransform(recording_.plane[frame]);
    plane.setLinearVelocity(recording_.planeVelocity[frame]);
    cone_.setWorldTransform(recording_.plane[frame]);
    bullet_.dynamics.stepSimulation(bench::kStep, 0, bench::kStep);
  }

 private:
  void AddPlane(const btTransform& pose, const btVector3& velocity) {
    auto compound = std::make_unique<btCompoundShape>();
    compound->addChildShape(btTransform::getIdentity(), &planeShape_);
    btVector3 inertia;
    compound->calculateLocalInertia(1, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, compound.get(), inertia);
    auto body = std::make_unique<btRigidBody>(info);
    body->setWorldTransform(pose);
    body->setLinearVelocity(velocity);
    body->setUserIndex2(static_cast<int>(bodies_.size()));
    body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    body->setActivationState(DISABLE_DEACTIVATION);
    body->setDamping(0, 1 - std::exp(-0.05f));
    bullet_.dynamics.addRigidBody(body.get(), kDynamicSolid, MaskOf(kDynamicSolid));
    compounds_.push_back(std::move(compound));
    bodies_.push_back(std::move(body));
    speeds_.push_back(velocity.length());
  }

  const Recording& recording_;
  BulletWorld bullet_;
  btBoxShape groundShape_{btVector3(20000, 5, 20000)};
  btBoxShape planeShape_{btVector3(5, 1, 4.5f)};
  btConvexHullShape coneShape_;
  btCollisionObject ground_, cone_;
  std::vector<std::unique_ptr<btCompoundShape>> compounds_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<btScalar> speeds_;
};

void BM_BulletOnlyFrame(benchmark::State& state) {
  const Recording recording = Record(state);
  BulletReplay replay(recording);
  int frame = 0;
  for (auto _ : state) replay.Frame(frame++ % kFrames);
}
BENCHMARK(BM_BulletOnlyFrame)->Apply(bench::CombatArgs);

}  // namespace
}  // namespace contrail
