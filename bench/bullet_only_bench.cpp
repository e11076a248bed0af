// The combat frame's scene stepped by Bullet alone, beside BM_CombatFrame.
// The game's run is recorded first: where each drone stands when the
// measured frames begin, where the player's plane is after each of them, and
// the aiming cone's hull. Bullet then replays it with the same shapes,
// broadphase groups, pair filter and settings, the drones held at their
// speed and the plane and cone put where the game had them, one step per
// frame. BM_CombatFrame minus this is what the game and our sync add above
// Bullet's own step.
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "combat_scene.h"
#include "platform/physics/physics.h"

namespace contrail {
namespace {

using bench::kFrames;
// The broadphase groups of our physics world.
enum : int { kStaticSolid = 1, kDynamicSolid = 8, kBodyTrigger = 16 };
constexpr int kAll = 31;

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

// Never pairs two parts of one body, as ours does not.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    const int body0 = static_cast<const btCollisionObject*>(p0->m_clientObject)->getUserIndex2();
    const int body1 = static_cast<const btCollisionObject*>(p1->m_clientObject)->getUserIndex2();
    return body0 < 0 || body0 != body1;
  }
};

class BulletReplay {
 public:
  explicit BulletReplay(const Recording& recording) : recording_(recording) {
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    broadphase_.setVelocityPrediction(2);
    dynamics_.setForceUpdateAllAabbs(false);
    dynamics_.setGravity(btVector3(0, 0, 0));

    ground_.setCollisionShape(&groundShape_);
    ground_.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -5, 0)));
    ground_.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    ground_.setUserIndex2(-1);
    dynamics_.addCollisionObject(&ground_, kStaticSolid, kDynamicSolid | kBodyTrigger);

    AddPlane(recording.plane[0], recording.planeVelocity[0]);
    for (const glm::vec3& v : recording.cone->vertices) coneShape_.addPoint(ToBullet(v), false);
    coneShape_.recalcLocalAabb();
    coneShape_.optimizeConvexHull();
    cone_.setCollisionShape(&coneShape_);
    cone_.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                            btCollisionObject::CF_KINEMATIC_OBJECT);
    cone_.setActivationState(DISABLE_DEACTIVATION);
    cone_.setUserIndex2(0);
    dynamics_.addCollisionObject(&cone_, kBodyTrigger, kAll);
    for (std::size_t i = 0; i < recording.drones.size(); ++i)
      AddPlane(recording.drones[i], recording.droneVelocities[i]);
  }
  BulletReplay(const BulletReplay&) = delete;
  BulletReplay& operator=(const BulletReplay&) = delete;
  ~BulletReplay() {
    for (auto& body : bodies_) dynamics_.removeRigidBody(body.get());
    dynamics_.removeCollisionObject(&cone_);
    dynamics_.removeCollisionObject(&ground_);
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
    dynamics_.stepSimulation(bench::kStep, 0, bench::kStep);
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
    dynamics_.addRigidBody(body.get(), kDynamicSolid, kAll);
    compounds_.push_back(std::move(compound));
    bodies_.push_back(std::move(body));
    speeds_.push_back(velocity.length());
  }

  const Recording& recording_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld dynamics_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  PairFilter filter_;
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
