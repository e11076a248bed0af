// The terrain's tree is Bullet's own, node for node: ray casts and contacts
// on a terrain meet the triangles in the same order as with Bullet's build.
#include "platform/physics/physics_terrain_tree.h"

#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

namespace contrail::testing {
namespace {

// Node boxes are whole numbers on the quantization grid, so they are compared exactly, with no
// tolerance. In Bullet's nodes the last field holds the triangle's index in a leaf and a negative
// escape index, the size of the subtree to skip, in an inner node, so one comparison covers both
// the order of the triangles and the shape of the tree.
void ExpectSameNode(const btQuantizedBvhNode& ours, const btQuantizedBvhNode& bullets,
                    const std::string& where) {
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(ours.m_quantizedAabbMin[k], bullets.m_quantizedAabbMin[k]) << where;
    EXPECT_EQ(ours.m_quantizedAabbMax[k], bullets.m_quantizedAabbMax[k]) << where;
  }
  EXPECT_EQ(ours.m_escapeIndexOrTriangleIndex, bullets.m_escapeIndexOrTriangleIndex) << where;
}

// Builds both trees from the same mesh and the same bounds, then compares the nodes and the
// subtree headers that cut the node array into pieces. The bounds set the quantization grid, so
// trees built from different bounds would differ in their numbers even with the same splits.
void ExpectBulletsTree(btTriangleMesh& mesh, const std::string& what) {
  btVector3 low, high;
  mesh.calculateAabbBruteForce(low, high);
  btOptimizedBvh bullets;
  // True asks Bullet for quantized nodes, which are the ones read back below.
  bullets.build(&mesh, true, low, high);
  TerrainTree ours(mesh, low, high);

  QuantizedNodeArray& ourNodes = ours.getQuantizedNodeArray();
  QuantizedNodeArray& theirNodes = bullets.getQuantizedNodeArray();
  // A fatal check, since the loop below indexes both arrays up to the size of ours.
  ASSERT_EQ(ourNodes.size(), theirNodes.size()) << what;
  for (int i = 0; i < ourNodes.size(); ++i)
    ExpectSameNode(ourNodes[i], theirNodes[i], what + ", node " + std::to_string(i));

  BvhSubtreeInfoArray& ourHeaders = ours.getSubtreeInfoArray();
  BvhSubtreeInfoArray& theirHeaders = bullets.getSubtreeInfoArray();
  ASSERT_EQ(ourHeaders.size(), theirHeaders.size()) << what;
  for (int i = 0; i < ourHeaders.size(); ++i) {
    const std::string where = what + ", subtree " + std::to_string(i);
    EXPECT_EQ(ourHeaders[i].m_rootNodeIndex, theirHeaders[i].m_rootNodeIndex) << where;
    EXPECT_EQ(ourHeaders[i].m_subtreeSize, theirHeaders[i].m_subtreeSize) << where;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(ourHeaders[i].m_quantizedAabbMin[k], theirHeaders[i].m_quantizedAabbMin[k]) << where;
      EXPECT_EQ(ourHeaders[i].m_quantizedAabbMax[k], theirHeaders[i].m_quantizedAabbMax[k]) << where;
    }
  }
}

// A square grid of cells × cells quads, `size` on a side, raised to `height`.
void AddGrid(btTriangleMesh& mesh, int cells, float size,
             const std::function<float(float, float)>& height) {
  const float step = size / static_cast<float>(cells);
  const auto at = [&](int i, int j) {
    const float x = -size / 2 + step * static_cast<float>(i);
    const float z = -size / 2 + step * static_cast<float>(j);
    return btVector3(x, height(x, z), z);
  };
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) {
      // Both triangles share the diagonal from (i, j) to (i + 1, j + 1) and face up on level
      // ground. A grid thus has 2 × cells² triangles: 60 cells give 7200, a tree of 14399 nodes
      // with one triangle to a leaf.
      mesh.addTriangle(at(i, j), at(i, j + 1), at(i + 1, j + 1));
      mesh.addTriangle(at(i, j), at(i + 1, j + 1), at(i + 1, j));
    }
}

TEST(TerrainTreeTest, IsBulletsTreeNodeForNode) {
  struct Case {
    const char* what;
    std::function<void(btTriangleMesh&)> fill;
  };
  const Case cases[] = {
      {"one triangle", [](btTriangleMesh& m) { m.addTriangle({0, 0, 0}, {1, 0, 0}, {0, 0, 1}); }},
      {"a small flat grid: flat bounds and centres tied on an axis",
       [](btTriangleMesh& m) { AddGrid(m, 3, 30, [](float, float) { return 0.0f; }); }},
      {"hills over 16 km, many subtrees",
       [](btTriangleMesh& m) {
         AddGrid(m, 60, 16000, [](float x, float z) {
           return 400 * std::sin(x / 900) * std::cos(z / 1300) + 0.01f * x;
         });
       }},
      {"a scaled canyon, as a terrain's triangles are read",
       [](btTriangleMesh& m) {
         AddGrid(m, 24, 200, [](float x, float) { return std::abs(x) < 20 ? 0.0f : 80.0f; });
         // Scaling leaves the stored vertices alone and applies as triangles are read, so both
         // builds must honour it: the 80 high walls count as 240.
         m.setScaling({2, 3, 0.5f});
       }},
      {"a soup of random triangles, some repeated, some lines",
       [](btTriangleMesh& m) {
         std::mt19937 random(7);
         std::uniform_real_distribution<float> coordinate(-500, 500);
         const auto point = [&] {
           return btVector3(coordinate(random), coordinate(random), coordinate(random));
         };
         for (int i = 0; i < 700; ++i) {
           const btVector3 a = point(), b = point();
           // Every fifth triangle ends where it began and is a line, and every seventh step adds
           // another line from the same a and b. When i divides by 35 the two are identical, so
           // the tree has to order equal centres as Bullet does.
           m.addTriangle(a, b, i % 5 == 0 ? a : point());
           if (i % 7 == 0) m.addTriangle(a, b, a);
         }
       }},
  };
  for (const Case& c : cases) {
    btTriangleMesh mesh;
    c.fill(mesh);
    ExpectBulletsTree(mesh, c.what);
  }
}

}  // namespace
}  // namespace contrail::testing
