// Concave mesh colliders: terrain that balls, planes and rays meet on its
// triangles rather than on its hull.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

// A trough along z: walls rising 1 m per metre from its floor at y = 0 to
// the rims at x = ±10, y = 10.
std::shared_ptr<Mesh> Valley() {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{-10, 10, -10}, {0, 0, -10}, {10, 10, -10},
                    {-10, 10, 10},  {0, 0, 10},  {10, 10, 10}};
  mesh->indices = {0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4};
  return mesh;
}

class Hits : public Component {
 public:
  int hits = 0;
  void OnCollisionEnter(const Collision&) override { ++hits; }
};

class TerrainTest : public EngineTest {
 protected:
  MeshCollider& Terrain(std::shared_ptr<Mesh> mesh, bool convex = false) {
    MeshCollider& collider = world().CreateObject("Terrain").AddComponent<MeshCollider>();
    collider.sharedMesh = std::move(mesh);
    collider.convex = convex;
    return collider;
  }
  SceneObject& Ball(glm::vec3 at) {
    SceneObject& ball = world().CreateObject("Ball");
    ball.transform().localPosition = at;
    ball.AddComponent<SphereCollider>().radius = 0.5f;
    ball.AddComponent<RigidBody>();
    return ball;
  }
  void Seconds(double seconds) {
    for (double t = 0; t < seconds; t += 0.02) world().Frame(0.02);
  }
  float DownTo(float x) {
    auto hit = engine->physics.Raycast({x, 50, 0}, {0, -1, 0}, 100);
    return hit ? hit->point.y : std::numeric_limits<float>::quiet_NaN();
  }
};

TEST_F(TerrainTest, BallsAndRaysMeetTheValleyFloorWhereAHullWouldFillIt) {
  MeshCollider& valley = Terrain(Valley());
  SceneObject& ball = Ball({3, 12, 0});
  Hits& hits = ball.AddComponent<Hits>();
  world().Frame(0.02);  // fields set after enabling count from the next step
  EXPECT_NEAR(DownTo(5), 5, 1e-3f);
  EXPECT_NEAR(DownTo(-2.5f), 2.5f, 1e-3f);
  Seconds(6);
  // Rolled down a wall to rest in the floor's crease: 0.5·√2 above its line.
  EXPECT_NEAR(ball.transform().position().x, 0, 0.05f);
  EXPECT_NEAR(ball.transform().position().y, 0.707f, 0.05f);
  EXPECT_GE(hits.hits, 1);

  // The same mesh as a hull is a solid block up to its rims.
  valley.convex = true;
  world().Frame(0.02);
  EXPECT_NEAR(DownTo(5), 10, 0.05f) << "within the hull's margin";
}

TEST_F(TerrainTest, AScaledTerrainReadsItsMeshInPlaceAndKeepsItUntilTheNextStep) {
  MeshCollider& valley = Terrain(Valley());
  valley.object().transform().localScale = {2, 3, 1};
  world().Frame(0.02);
  EXPECT_NEAR(DownTo(5), 7.5f, 1e-3f);  // the wall's local x 2.5 is 2.5 high, times 3
  EXPECT_NEAR(DownTo(-10), 15, 1e-3f);
  // The collider lets its mesh go: rays meet the same triangles until the
  // next step takes the terrain away.
  valley.sharedMesh = nullptr;
  EXPECT_NEAR(DownTo(5), 7.5f, 1e-3f);
  world().Frame(0.02);
  EXPECT_TRUE(std::isnan(DownTo(5)));
}

TEST_F(TerrainTest, ATerrainsTreeIsKeptForItsMeshUntilNothingElseHoldsTheMesh) {
  std::shared_ptr<Mesh> valley = Valley();
  const auto trees = [&] { return engine->physics.stats().terrainTreesBuilt; };
  // A level loaded again: its terrain goes and comes back with the same mesh.
  for (int load = 0; load < 3; ++load) {
    SceneObject& terrain = Terrain(valley).object();
    world().Frame(0.02);
    EXPECT_NEAR(DownTo(5), 5, 1e-3f) << "load " << load;
    world().Destroy(terrain);
    world().Frame(0.02);
    EXPECT_TRUE(std::isnan(DownTo(5))) << "load " << load;
  }
  EXPECT_EQ(trees(), 1u);

  // Another scale is another tree; so is another mesh.
  MeshCollider& tall = Terrain(valley);
  tall.object().transform().localScale = {1, 2, 1};
  world().Frame(0.02);
  EXPECT_NEAR(DownTo(5), 10, 1e-3f);
  EXPECT_EQ(trees(), 2u);
  world().Destroy(tall.object());
  world().Frame(0.02);

  // Once nothing but the kept shapes holds the mesh, the next terrain asked
  // for lets it go.
  const std::weak_ptr<Mesh> dropped = valley;
  valley.reset();
  EXPECT_FALSE(dropped.expired()) << "kept until the next terrain";
  Terrain(Valley());
  world().Frame(0.02);
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(trees(), 3u);
}

TEST_F(TerrainTest, ACanyonLetsAFastBallThroughAlongItsFloor) {
  // Two walls from one mesh: the ball flies down the gap between them.
  auto canyon = std::make_shared<Mesh>();
  canyon->vertices = {{-3, 0, -50}, {-3, 20, -50}, {-3, 20, 50}, {-3, 0, 50},
                      {3, 0, -50},  {3, 20, -50},  {3, 20, 50},  {3, 0, 50}};
  canyon->indices = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6};
  Terrain(canyon);
  SceneObject& ball = Ball({0, 10, -40});
  ball.GetComponent<RigidBody>()->useGravity = false;
  ball.GetComponent<RigidBody>()->SetVelocity({0, 0, 40});
  Hits& hits = ball.AddComponent<Hits>();
  Seconds(1.5);
  EXPECT_GT(ball.transform().position().z, 15);
  EXPECT_EQ(hits.hits, 0);
}

TEST_F(TerrainTest, BadTrianglesAreLeftOutAndABodyGetsTheHullWithAnErrorLine) {
  auto runway = std::make_shared<Mesh>();
  runway->vertices = {{-20, 0, -100},
                      {20, 0, -100},
                      {20, 0, 100},
                      {-20, 0, 100},
                      {0, std::numeric_limits<float>::quiet_NaN(), 0}};
  // A good pair, one through the vertex that is not a number, one past the end.
  runway->indices = {0, 2, 1, 0, 3, 2, 0, 4, 2, 0, 9, 2, 1};
  Terrain(runway);
  world().Frame(0.02);
  EXPECT_NEAR(DownTo(0), 0, 1e-3f);
  EXPECT_FALSE(logged.HasErrorContaining("Terrain"));

  auto broken = std::make_shared<Mesh>();
  broken->vertices = {{0, 0, 0}};
  broken->indices = {0, 1, 2};
  Terrain(broken);
  world().Frame(0.02);
  world().Frame(0.02);
  EXPECT_EQ(logged.Count("error: Terrain: mesh collider has no usable triangles"), 1);

  SceneObject& rock = world().CreateObject("Rock");
  rock.transform().localPosition = {0, 30, 0};
  rock.AddComponent<RigidBody>().useGravity = false;
  MeshCollider& shape = rock.AddComponent<MeshCollider>();
  shape.sharedMesh = Valley();
  shape.convex = false;
  world().Frame(0.02);
  world().Frame(0.02);
  EXPECT_EQ(
      logged.Count(
          "error: Rock: a concave mesh collider on a rigid body is simulated as its convex hull"),
      1);
  EXPECT_NEAR(DownTo(5), 40, 0.05f) << "the hull's top, its rims 10 m above the body";
}

}  // namespace
}  // namespace contrail::testing
