#include "platform/physics/physics_terrain_tree.h"

#include <algorithm>
#include <utility>

namespace contrail {
namespace {

// Bullet's least extent of a triangle's bounds, and how far each side moves
// out to reach it, so that flat triangles are still met.
constexpr btScalar kThinnest = 0.002f;
constexpr btScalar kWidening = 0.001f;

}  // namespace

TerrainTree::TerrainTree(btStridingMeshInterface& triangles, const btVector3& low,
                         const btVector3& high) {
  setQuantizationValues(low, high);
  // One leaf per triangle, as Bullet makes them.
  struct LeafMaker : btInternalTriangleIndexCallback {
    explicit LeafMaker(TerrainTree& t) : tree(t) {}
    void internalProcessTriangleIndex(btVector3* corner, int part, int index) override {
      btVector3 least(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
      btVector3 most = -least;
      for (int k = 0; k < 3; ++k) {
        least.setMin(corner[k]);
        most.setMax(corner[k]);
      }
      for (int axis = 0; axis < 3; ++axis)
        if (most[axis] - least[axis] < kThinnest) {
          most[axis] = most[axis] + kWidening;
          least[axis] = least[axis] - kWidening;
        }
      btQuantizedBvhNode& node = tree.m_quantizedLeafNodes.expandNonInitializing();
      tree.quantize(node.m_quantizedAabbMin, least, 0);
      tree.quantize(node.m_quantizedAabbMax, most, 1);
      node.m_escapeIndexOrTriangleIndex = (part << (31 - MAX_NUM_PARTS_IN_BITS)) | index;
    }
    TerrainTree& tree;
  } maker(*this);
  triangles.InternalProcessAllTriangles(&maker, m_bvhAabbMin, m_bvhAabbMax);

  const int count = m_quantizedLeafNodes.size();
  m_quantizedContiguousNodes.resize(2 * count);
  leaves_.resize(count);
  for (int i = 0; i < count; ++i) {
    const btQuantizedBvhNode& node = m_quantizedLeafNodes[i];
    const btVector3 least = unQuantize(node.m_quantizedAabbMin);
    const btVector3 most = unQuantize(node.m_quantizedAabbMax);
    Leaf& leaf = leaves_[i];
    leaf.centre = btScalar(0.5) * (most + least);
    quantize(leaf.low, least, 0);
    quantize(leaf.high, most, 1);
    leaf.node = i;
  }
  m_curNodeIndex = 0;
  if (count > 0) Build(0, count);
  // A tree smaller than one subtree gets its one header, as Bullet's does.
  if (count > 0 && m_SubtreeHeaders.size() == 0) {
    btBvhSubtreeInfo& subtree = m_SubtreeHeaders.expand();
    const btQuantizedBvhNode& root = m_quantizedContiguousNodes[0];
    subtree.setAabbFromQuantizeNode(root);
    subtree.m_rootNodeIndex = 0;
    subtree.m_subtreeSize = root.isLeafNode() ? 1 : root.getEscapeIndex();
  }
  m_subtreeHeaderCount = m_SubtreeHeaders.size();
  m_quantizedLeafNodes.clear();
  leaves_.clear();
}

// The node for leaves begin..end, then its two halves, depth first.
void TerrainTree::Build(int begin, int end) {
  const int count = end - begin;
  const int index = m_curNodeIndex++;
  if (count == 1) {
    m_quantizedContiguousNodes[index] = m_quantizedLeafNodes[leaves_[begin].node];
    return;
  }
  btVector3 mean(0, 0, 0);
  for (int i = begin; i < end; ++i) mean += leaves_[i].centre;
  mean *= btScalar(1) / static_cast<btScalar>(count);
  const int axis = SplitAxis(begin, end, mean);
  const int split = Partition(begin, end, axis, mean[axis]);

  btQuantizedBvhNode& node = m_quantizedContiguousNodes[index];
  quantize(node.m_quantizedAabbMin, m_bvhAabbMax, 0);
  quantize(node.m_quantizedAabbMax, m_bvhAabbMin, 1);
  for (int i = begin; i < end; ++i)
    for (int k = 0; k < 3; ++k) {
      node.m_quantizedAabbMin[k] = std::min(node.m_quantizedAabbMin[k], leaves_[i].low[k]);
      node.m_quantizedAabbMax[k] = std::max(node.m_quantizedAabbMax[k], leaves_[i].high[k]);
    }
  const int left = m_curNodeIndex;
  Build(begin, split);
  const int right = m_curNodeIndex;
  Build(split, end);
  const int size = m_curNodeIndex - index;
  if (size * static_cast<int>(sizeof(btQuantizedBvhNode)) > MAX_SUBTREE_SIZE_IN_BYTES)
    updateSubtreeHeaders(left, right);
  m_quantizedContiguousNodes[index].m_escapeIndexOrTriangleIndex = -size;
}

// The axis along which the centres spread the most.
int TerrainTree::SplitAxis(int begin, int end, const btVector3& mean) const {
  btVector3 variance(0, 0, 0);
  for (int i = begin; i < end; ++i) {
    btVector3 off = leaves_[i].centre - mean;
    off = off * off;
    variance += off;
  }
  variance *= btScalar(1) / (static_cast<btScalar>(end - begin) - 1);
  return variance.maxAxis();
}

// Centres beyond `value` to the front, in Bullet's order of swaps; the split
// falls in the middle when either side would hold under a third.
int TerrainTree::Partition(int begin, int end, int axis, btScalar value) {
  int split = begin;
  for (int i = begin; i < end; ++i)
    if (leaves_[i].centre[axis] > value) std::swap(leaves_[i], leaves_[split++]);
  const int count = end - begin;
  const int third = count / 3;
  if (split <= begin + third || split >= end - 1 - third) split = begin + count / 2;
  return split;
}

}  // namespace contrail
