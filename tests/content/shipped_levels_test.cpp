// The shipped levels as built: what each level's save record says about it
// is what the level holds, and content the game would refuse never builds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "content/content.h"
#include "content/initial_save.h"
#include "content/level_kit.h"
#include "data/game_manager_t20.h"
#include "level/game_manager.h"
#include "missions/level3.h"
#include "missions/level_flow.h"
#include "missions/tutorial_manager.h"
#include "platform/core/scene_object.h"
#include "platform/engine.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

using ::testing::HasSubstr;

// Counts by tag through the whole subtree, the root included: a tagged root with two tagged
// children gives 3. Whether an object is active is not asked here.
int EnemiesUnder(const SceneObject& root) {
  int count = root.tag() == "Enemy" ? 1 : 0;
  for (const SceneObject* child : root.children()) count += EnemiesUnder(*child);
  return count;
}

// The task groups of a level's mission, whichever kind it is.
std::vector<Ref<SceneObject>> Groups(const SceneObject& level) {
  // The first mission component found decides, so a level with a LevelFlow is never asked for the
  // other two kinds. A level with none of them gives an empty list, which the test below reports
  // as a missing mission.
  if (const auto* flow = level.GetComponent<LevelFlow>()) return flow->TaskParent;
  if (const auto* convoys = level.GetComponent<Level3>())
    return {convoys->Convoy1, convoys->Convoy2, convoys->Convoy3};
  if (const auto* t = level.GetComponent<tutorialManager>())
    return {t->Rings, t->TutorialEnemy, t->MovingPlaneTarget, t->GroundTarget};
  return {};
}

// Brings the game to its GamePlay scene by way of Splash before each test, with the content
// installed before the first boot. The controller is looked up only once GamePlay has run, and the
// plain pointer owns nothing, so a test that loads another scene has to fetch it again.
class ShippedLevelsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    content::Install(*engine);
    ASSERT_TRUE(world().BootScene("Splash"));
    Frames(1);
    world().LoadScene("GamePlay");
    Frames(2);  // the load, then the controller's first frame
    controller = GameManager::Instance();
    ASSERT_NE(controller, nullptr);
  }
  GameManager* controller = nullptr;
};

// Records and levels are paired by index alone. The sizes are therefore asserted first, since the
// loop runs over the records and uses the same index into Levels.
TEST_F(ShippedLevelsTest, EachRecordCountsItsLevelsEnemiesAndShowsItsPicture) {
  const auto records = content::InitialSave().data.levelModel;
  ASSERT_EQ(controller->Levels.size(), records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(records[i].levelTitle);
    const SceneObject& level = *controller->Levels[i];
    EXPECT_EQ(EnemiesUnder(level), records[i].totalEnemies);
    // maxInWaves is held against the largest single group, not the sum: groups of 2, 3 and 4
    // enemies give 4. totalEnemies, checked above, counts the whole level, including enemies that
    // stand outside any group.
    int largest = 0;
    for (const Ref<SceneObject>& group : Groups(level))
      largest = std::max(largest, EnemiesUnder(*group));
    EXPECT_EQ(largest, records[i].maxInWaves);
    EXPECT_FALSE(Groups(level).empty()) << "a mission on the level's root";
    EXPECT_NE(level.Find("Terrain"), nullptr);
    // imageLink is stored without its extension, and the picture must exist under exactly that
    // name.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(__FILE__).parent_path() /
                                        "../../assets/UI/LevelImages" /
                                        (records[i].imageLink + ".png")));
  }
}

// Takes one group through three states: empty, with a child but no marker, and with the marker.
// The first two must be refused and the last accepted.
TEST(TaskGroups, AGroupWithoutChildrenOrMarkerIsRefusedByName) {
  World world;
  SceneObject& level = world.CreateObject("Level3");
  SceneObject& empty = world.CreateObject("Convoy2", &level);
  // Caught by hand, not with EXPECT_THROW, so that the message can be read: it has to name the
  // group by its path and say what is wrong with it.
  try {
    content::RequireMarkedGroup(empty, "WP");
    ADD_FAILURE() << "an empty group was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr("Level3/Convoy2"));
    EXPECT_THAT(e.what(), HasSubstr("no children"));
  }
  world.CreateObject("Truck", &empty);
  // The group now has a child, so this refusal can only be about the marker "WP".
  EXPECT_THROW(content::RequireMarkedGroup(empty, "WP"), std::runtime_error);
  world.CreateObject("WP", &empty);
  EXPECT_NO_THROW(content::RequireMarkedGroup(empty, "WP"));
}

}  // namespace
}  // namespace contrail::testing
