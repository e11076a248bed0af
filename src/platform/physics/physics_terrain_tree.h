#pragma once
// A terrain's bounding volume tree: the quantized tree Bullet builds over a
// triangle mesh, node for node the same, built several times faster. Bullet's
// own build reads every triangle's bounds back out of their 16-bit form, with
// three divisions each, four times on each of the tree's levels; here each
// triangle's centre and bounds are read out once, and every level then does
// the same arithmetic in the same order on them. The terrains of seven
// landscapes took an eighth of the autoplay's time to build.
#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btStridingMeshInterface.h>

namespace contrail {

class TerrainTree : public btOptimizedBvh {
 public:
  // Over every triangle of `triangles`, which lie within low..high.
  TerrainTree(btStridingMeshInterface& triangles, const btVector3& low, const btVector3& high);

 private:
  // A triangle while the tree is built: its leaf, its centre as Bullet finds
  // it, and its bounds as Bullet merges them into an inner node.
  struct Leaf {
    btVector3 centre;
    unsigned short low[3], high[3];
    int node;
  };
  void Build(int begin, int end);
  int SplitAxis(int begin, int end, const btVector3& mean) const;
  int Partition(int begin, int end, int axis, btScalar value);
  btAlignedObjectArray<Leaf> leaves_;
};

}  // namespace contrail
