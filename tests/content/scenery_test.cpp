// The levels' scenery and ground as the window draws them: props of the
// place's kinds clear of the runways, people for passengers, and ground that
// runs on past any camera's reach.
#include "content/scenery.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "content/content.h"
#include "content/terrain.h"
#include "data/game_manager_t20.h"
#include "level/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_filter.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

using content::Landscape;

constexpr Landscape kAll[] = {Landscape::TrainingField, Landscape::Coast, Landscape::Canyon,
                              Landscape::Desert,        Landscape::Mountains, Landscape::Sea,
                              Landscape::NightAirfield};

TEST(LandscapeTest, TheDrawnGroundMeetsItsFieldAtTheVerticesAndRunsOnPastTheHorizon) {
  for (Landscape landscape : kAll) {
    SCOPED_TRACE(static_cast<int>(landscape));
    World world;
    SceneObject& root = world.CreateObject("Level");
    const Mesh& mesh = *content::AddTerrain(world, root, landscape)
                            .GetComponent<MeshCollider>()
                            ->sharedMesh;
    glm::vec3 low(1e9f), high(-1e9f);
    for (const glm::vec3& v : mesh.vertices) {
      low = glm::min(low, v);
      high = glm::max(high, v);
    }
    // From anywhere on the courses, the ground reaches past the far plane.
    const float reach = Camera{}.farClipPlane * 2;
    EXPECT_LT(low.x, -4000 - reach);
    EXPECT_GT(high.x, 4000 + reach);
    EXPECT_LT(low.z, -2000 - reach);
    EXPECT_GT(high.z, 12000 + reach);
    // Between the edges the mesh is the field, and a point inside lies on it.
    const content::HeightField field = content::HeightOf(landscape);
    for (const glm::vec3& v : mesh.vertices) {
      if (std::abs(v.x) > 7900 || v.z < -1900 || v.z > 13900) continue;
      EXPECT_NEAR(content::MeshHeightAt(landscape, v.x, v.z), v.y, 0.01f);
      ASSERT_NEAR(field(v.x, v.z), v.y, 0.01f);
    }
  }
}

class SceneryTest : public EngineTest {};

TEST_F(SceneryTest, EveryLevelIsDressedWithItsPlacesPropsClearOfItsRunway) {
  content::Install(*engine);
  ASSERT_TRUE(world().BootScene("Splash"));
  Frames(1);
  world().LoadScene("GamePlay");
  Frames(2);
  GameManager& controller = *GameManager::Instance();
  std::set<std::string> kinds;
  for (const Ref<SceneObject>& level : controller.Levels) {
    SCOPED_TRACE(level->name());
    SceneObject* scenery = level->Find("Scenery");
    ASSERT_NE(scenery, nullptr);
    EXPECT_GT(scenery->childCount(), 0u);
    for (SceneObject* props : scenery->children()) {
      kinds.insert(props->name());
      const Mesh& mesh = *props->GetComponent<MeshFilter>()->sharedMesh;
      ASSERT_FALSE(mesh.vertices.empty()) << props->name();
      for (const glm::vec3& v : mesh.vertices)
        ASSERT_FALSE(std::abs(v.x) < 200 && v.z > -780 && v.z < 3780)
            << props->name() << " on the field at " << v.x << ", " << v.z;
    }
  }
  EXPECT_THAT(kinds, ::testing::IsSupersetOf({"Tree", "Pine", "HouseWalls", "HouseRoof", "Rock",
                                              "Ship"}));
  // At night the runway is lit, in lights that glow.
  SceneObject* lights = controller.Levels[7]->Find("RunwayLights/RunwayLight");
  ASSERT_NE(lights, nullptr);
  EXPECT_TRUE(lights->GetComponent<MeshRenderer>()->material->IsKeywordEnabled("_EMISSION"));
}

TEST_F(SceneryTest, TheNightShuttlesPassengersArePeople) {
  content::Install(*engine);
  ASSERT_TRUE(world().BootScene("Splash"));
  Frames(1);
  world().LoadScene("GamePlay");
  Frames(2);
  SceneObject& level = *GameManager::Instance()->Levels[7];
  int people = 0;
  WalkHierarchy(level, [&](SceneObject& o) {
    if (o.name() == "Passenger") {
      const MeshFilter* body = o.Find("Model")->GetComponent<MeshFilter>();
      EXPECT_EQ(body->sharedMesh->name, "Models/Person");
      ++people;
    }
    return Walk::Children;
  });
  EXPECT_EQ(people, 6);  // three at each of the two stops
}

}  // namespace
}  // namespace contrail::testing
