/*
 * Opens the level selection screen and checks the buttons that the grid builds from the level
 * table. The first opening makes the buttons from a template, and later openings refresh the same
 * ones. A press stores the level number and leads through the loading screen to the "GamePlay"
 * scene. Level data and the template are changed before the grid is opened, because that is when
 * it reads them.
 */
#include "menu/level_ui_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager_t20.h"
#include "menu/level_button_handler.h"
#include "menu/menu_scene_fixture.h"

namespace contrail::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LevelUIHandlerTest : public MenuSceneTest {
 protected:
  void OpenGrid() {
    menu->TurnOnUI(UIScreens::LEVEL_SELECTION);
    Frames(1);  // the buttons' first frames bind their clicks
  }
  LevelButtonHandler& Button(std::size_t i) { return *grid->levelButtonHandler.at(i); }
  // Exact comparison is right here, as the icon colour is expected to be a plain copy of one of
  // the button's two colours.
  static bool SameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  }
};

TEST_F(LevelUIHandlerTest, OneButtonPerLevelShowingItsRecordAndLock) {
  Boot();
  logged.clear();
  OpenGrid();
  ASSERT_EQ(grid->levelButtonHandler.size(), 9u);
  EXPECT_TRUE(grid->levelIntialized);
  EXPECT_EQ(grid->totalLevels, 9);
  EXPECT_EQ(gridContainer->childCount(), 9u);
  // One such line is logged for each button refreshed, so nine lines mean that no button was
  // skipped or done twice.
  EXPECT_EQ(logged.Count("log: Her in the update ui"), 9);
  for (std::size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    LevelButtonHandler& button = Button(i);
    // In the fixture's table the first level alone starts unlocked.
    const bool open = i == 0;
    EXPECT_EQ(&gridContainer->child(i), &button.object());  // table order
    EXPECT_EQ(button.levelNo, static_cast<int>(i));
    EXPECT_EQ(button.levelName->text, "L" + std::to_string(i));
    EXPECT_EQ(button.description->text, "D" + std::to_string(i));
    EXPECT_EQ(button.locked, !open);
    EXPECT_EQ(button.button->IsPressable(), open);
    EXPECT_EQ(button.lockedImage->activeSelf(), !open);
    // Despite its name, normalLocked is the colour of an open level; colorLocked is the one for a
    // locked level.
    EXPECT_TRUE(
        SameColor(button.levelIcon->color, open ? button.normalLocked : button.colorLocked));
    // Pictures come from UI/LevelImages/<imageLink>; Pic8 is not there.
    if (i == 8) {
      EXPECT_EQ(button.levelIcon->sprite, nullptr);
    } else {
      ASSERT_NE(button.levelIcon->sprite, nullptr);
      EXPECT_EQ(button.levelIcon->sprite->name, "Pic" + std::to_string(i));
    }
  }
  EXPECT_THAT(logged.errors(), IsEmpty());
}

TEST_F(LevelUIHandlerTest, PressingAnOpenLevelFliesItAndALockedOneDoesNothing) {
  Boot();
  Selection().GetLevel(3).locked = false;
  OpenGrid();
  logged.clear();
  // Press reports false on a locked button, and the empty log shows that not even a click was
  // heard.
  EXPECT_FALSE(Button(4).button->Press());
  EXPECT_THAT(logged.lines(), IsEmpty());

  EXPECT_TRUE(Button(3).button->Press());
  EXPECT_EQ(Selection().levelNo, 3);
  EXPECT_THAT(ShownScreens(), ElementsAre(UIScreens::LOADING));
  EXPECT_EQ(logged.Texts("sound"), std::vector<std::string>{"Click"});
  // The scene change happens in the next frame; until then the loading screen is up.
  Frames(1);
  EXPECT_EQ(world().activeSceneName(), "GamePlay");
}

TEST_F(LevelUIHandlerTest, ShowingTheGridAgainRefreshesTheSameButtons) {
  Boot();
  OpenGrid();
  menu->levelSelection_OnLevelSelectionBack();
  // Passing 0 opens level 1, whose button was locked at the first opening.
  Selection().UnlockNextLevel(0);
  Selection().GetLevel(5).levelTitle = "Renamed";
  logged.clear();
  OpenGrid();
  EXPECT_EQ(gridContainer->childCount(), 9u);
  EXPECT_EQ(grid->levelButtonHandler.size(), 9u);
  EXPECT_TRUE(Button(1).button->IsPressable());
  EXPECT_FALSE(Button(1).lockedImage->activeSelf());
  EXPECT_EQ(Button(5).levelName->text, "Renamed");
  EXPECT_EQ(logged.Count("log: Her in the update ui"), 9);
}

// Two failures in turn: no template at all, then a template without the handler component. Neither
// may leave a child in the container, and levelIntialized stays false so that the next opening
// tries again.
TEST_F(LevelUIHandlerTest, AMissingTemplateBuildsNothingAndIsTriedAgain) {
  withLevelTemplate = false;
  Boot();
  OpenGrid();
  EXPECT_TRUE(logged.HasErrorContaining("no level button template at UI/Level/LevelTemplate"));
  EXPECT_FALSE(grid->levelIntialized);
  EXPECT_EQ(gridContainer->childCount(), 0u);

  menu->levelSelection_OnLevelSelectionBack();
  engine->resources.Add("UI/Level/LevelTemplate",
                        Template{"Bare", [](SceneObject&) {}});  // no button handler on it
  logged.clear();
  OpenGrid();
  EXPECT_TRUE(logged.HasErrorContaining("no LevelButtonHandler"));
  EXPECT_FALSE(grid->levelIntialized);
  EXPECT_EQ(gridContainer->childCount(), 0u);
}

// An empty table counts as built with zero levels, and the absent template is not reported.
TEST_F(LevelUIHandlerTest, NoLevelsNeedNoTemplate) {
  withLevelTemplate = false;
  save.data.levelModel.clear();
  Boot();
  OpenGrid();
  EXPECT_TRUE(grid->levelIntialized);
  EXPECT_EQ(grid->totalLevels, 0);
  EXPECT_THAT(logged.errors(), IsEmpty());
}

}  // namespace
}  // namespace contrail::testing
