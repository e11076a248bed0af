#pragma once
// Bullet's world as the physics world sets it up: its parts, the broadphase
// groups and what each meets, the pair filter and the step's settings. The
// benchmark that times Bullet's own step builds the same one.
#include <btBulletDynamicsCommon.h>

#include "platform/physics/trigger_pairs.h"

namespace contrail {

// Broadphase groups. Masks pair every kind that reports something: anything
// with a dynamic body, and any trigger with a body or meeting one.
enum PhysicsGroup : int {
  kStaticSolid = 1,
  kStaticTrigger = 2,
  kKinematicSolid = 4,
  kDynamicSolid = 8,
  kBodyTrigger = 16,
};

// The groups a collision object of `group` meets.
int MaskOf(int group);

// User index 3 of a static solid marked as ground (terrain, runways).
inline constexpr int kGroundMark = 1;

// Pairs only what the masks allow, never two parts of one body (objects
// carry their body's index as user index 2, -1 when they have none), and
// never a trigger on a body with the ground: a trigger reports what enters
// it, and the ground enters nothing, while the aiming cone, 1,200 m long,
// would otherwise be tested against every terrain triangle under it in every
// step (three quarters of a level's time).
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct BulletWorld {
  static btDefaultCollisionConstructionInfo PoolSizes();
  BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  // Bullet's pools hold 4,096 contact manifolds and as many pair algorithms
  // by default, about 5 MB written through at construction: a millisecond and
  // a half of every start. A level has a few hundred pairs at most, and pairs
  // beyond the pools are allocated one by one, so smaller pools change only
  // where that memory comes from.
  btDefaultCollisionConfiguration configuration{PoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  TriggerPairs triggerPairs{dispatcher, configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  PairFilter filter;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace contrail
