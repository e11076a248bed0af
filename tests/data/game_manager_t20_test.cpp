/*
 * Drives GameManagerT20 against the save that a GameDataHandler owns, checking the live tree and
 * the stored text side by side. The manager reaches levels, planes and skins through that owner,
 * so a scene without one makes these calls throw. The numbers picked on the manager itself
 * (chapter, level, plane, skin) are not part of the save: they outlive a scene load but not a
 * restart. Boot must come before Live or Instance is used, since the scene creates both objects.
 */
#include "data/game_manager_t20.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/game_data_handler.h"
#include "data/pref_keys.h"
#include "data/save_json.h"
#include "platform/core/scene_object.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

using ::testing::HasSubstr;

// Four levels, the first open; two planes with two and three skins.
GameData Tree() {
  GameData game;
  game.data.levelModel.resize(4);
  for (int i = 0; i < 4; ++i) game.data.levelModel[i].levelTitle = "L" + std::to_string(i);
  game.data.levelModel[0].locked = false;
  game.data.characterModelT20.resize(2);
  // Only the second plane differs from the construction values, so a lookup that returned the
  // wrong plane would be noticed.
  game.data.characterModelT20[1].health = 0.8f;
  game.data.characterSkinT20 = {{std::vector<CharacterModel>(2)}, {std::vector<CharacterModel>(3)}};
  return game;
}

std::vector<bool> Locks(const DataModel& data) {
  std::vector<bool> locks;
  for (const LevelModelT20& level : data.levelModel) locks.push_back(level.locked);
  return locks;
}

// "Game" holds the manager and the save owner on one root; "Later" brings a
// manager of its own; "Bare" has a manager and no save owner.
class GameManagerT20Test : public EngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("Game", 0, [this](World& w) {
      SceneObject& root = w.CreateObject("GameManager");
      root.AddComponent<GameDataHandler>().gameData = sceneTree;
      GameManagerT20& manager = root.AddComponent<GameManagerT20>();
      // Both values differ from the ones the tests pick later, which lets the restart test tell
      // the scene's values from remembered ones.
      manager.chapterNo = 1;
      manager.selectedSkin = 1;
    });
    scenes.Register("Later", 1, [](World& w) {
      GameManagerT20& manager = w.CreateObject("LaterManager").AddComponent<GameManagerT20>();
      manager.levelNo = 3;
      manager.selectedCharacter = 1;
    });
    scenes.Register("Bare", 2,
                    [](World& w) { w.CreateObject("GameManager").AddComponent<GameManagerT20>(); });
  }
  GameManagerT20& Boot(const char* scene = "Game") {
    EXPECT_TRUE(world().BootScene(scene));
    return *GameManagerT20::Instance();
  }
  // Parses the stored text again instead of comparing strings, so a test can look at one record. A
  // failed read is reported and gives an empty model, so callers that index into it rely on the
  // read having worked.
  DataModel Stored() const {
    SaveReadResult read = ReadSaveJson(engine->prefs.GetString(pref_keys::kGameState));
    EXPECT_TRUE(read.data) << read.error;
    return read.data ? read.data->data : DataModel{};
  }
  DataModel& Live() { return GameDataHandler::Instance()->gameData.data; }

  GameData sceneTree = Tree();
};

TEST_F(GameManagerT20Test, WinningALevelOpensTheNextAndSavesBeforeReturning) {
  struct Case {
    const char* what;
    int won;
    std::vector<bool> locksBefore;
    bool leadsOn;  // unlockNextOnSucces of the level won
    std::vector<bool> locksAfter;
    long writes;
  };
  const Case cases[] = {
      {"the tutorial opens level 1",
       0,
       {false, true, true, true},
       true,
       {false, false, true, true},
       1},
      {"a level that leads nowhere",
       1,
       {false, false, true, true},
       false,
       {false, false, true, true},
       0},
      {"an open next level is written again",
       1,
       {false, false, false, true},
       true,
       {false, false, false, true},
       1},
      {"the last level has no next",
       3,
       {false, true, true, false},
       true,
       {false, true, true, false},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The order matters: ending an engine saves its store, so the wipe has to be done on the new
    // engine, and before Boot, or the handler would load the previous case's save instead of
    // storing this case's tree.
    Restart();
    engine->prefs.DeleteAll();  // a fresh device for each case
    sceneTree = Tree();
    for (std::size_t i = 0; i < c.locksBefore.size(); ++i)
      sceneTree.data.levelModel[i].locked = c.locksBefore[i];
    sceneTree.data.levelModel[c.won].unlockNextOnSucces = c.leadsOn;
    GameManagerT20& manager = Boot();
    const std::string storedBefore = engine->prefs.GetString(pref_keys::kGameState);
    // Drops the line that Boot's own first save logged, so the counts below cover UnlockNextLevel
    // alone.
    logged.clear();

    // For the tutorial case, winning level 0 clears the lock of level 1 and writes once. With the
    // flag off, or with level 3 of 4 won, there is nothing to open and nothing is written.
    manager.UnlockNextLevel(c.won);
    EXPECT_EQ(Locks(Live()), c.locksAfter);
    EXPECT_EQ(logged.Count("log: Saved"), c.writes);
    EXPECT_EQ(Stored(), Live());
    if (c.writes == 0) {
      EXPECT_EQ(engine->prefs.GetString(pref_keys::kGameState), storedBefore);
    }
    // Catches a write put off to a later frame, which would raise the count after the call had
    // returned.
    Frames(2);
    EXPECT_EQ(logged.Count("log: Saved"), c.writes);
    EXPECT_TRUE(logged.errors().empty());
  }
}

TEST_F(GameManagerT20Test, UpdateLevelStoresTheRecordAndTheWholeSave) {
  GameManagerT20& manager = Boot();
  // GetCharacterT20 hands out the live record, so this change reaches the store only because
  // UpdateLevel writes the whole tree and not just level 2.
  manager.GetCharacterT20(0).stamina = 0.25f;  // live records: saved by the next write
  // This is a copy: editing it changes nothing in the save until UpdateLevel puts it back.
  LevelModelT20 record = manager.GetLevel(2);
  record.levelTitle = "Renamed";
  record.locked = false;
  manager.UpdateLevel(2, record);
  EXPECT_EQ(manager.GetLevel(2), record);
  EXPECT_EQ(Stored().levelModel[2], record);
  EXPECT_EQ(Stored().characterModelT20[0].stamina, 0.25f);
}

TEST_F(GameManagerT20Test, SkinsFollowTheSelectedPlane) {
  GameManagerT20& manager = Boot();
  for (int plane : {0, 1}) {
    SCOPED_TRACE(plane);
    manager.selectedCharacter = plane;
    EXPECT_EQ(manager.GetAllSkinsCount(), plane == 0 ? 2 : 3);
    // Comparing addresses proves that the skin is the live record of the selected plane. Equal
    // values would not, as all these skins are alike.
    EXPECT_EQ(&manager.GetCharacterSkinModel(1), &Live().characterSkinT20[plane].skinModel[1]);
  }
  EXPECT_EQ(manager.GetALLCharacterT20Count(), 2);
  EXPECT_EQ(manager.GetCharacterT20(1).health, 0.8f);
  EXPECT_EQ(manager.GetTotalLevelCount(), 4);
}

// Each index is checked against its own table: four levels, two planes and, with plane 0 selected,
// two skins. So 4, 2 and 2 are the first values past the end.
TEST_F(GameManagerT20Test, IndicesOutsideTheTablesThrowNamingTheIndex) {
  GameManagerT20& manager = Boot();
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
  };
  const Case cases[] = {
      {"level -1", [&] { manager.GetLevel(-1); }, "level -1"},
      {"level past the end", [&] { manager.GetLevel(4); }, "level 4"},
      {"winning an unknown level", [&] { manager.UnlockNextLevel(7); }, "level 7"},
      {"updating an unknown level", [&] { manager.UpdateLevel(4, {}); }, "level 4"},
      {"plane", [&] { manager.GetCharacterT20(2); }, "plane 2"},
      {"skin", [&] { manager.GetCharacterSkinModel(2); }, "skin 2"},
      {"skins of an unknown plane",
       [&] {
         manager.selectedCharacter = 5;
         manager.GetAllSkinsCount();
       },
       "plane 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.call();
      ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.message));
    }
    // The last case leaves plane 5 selected; going back to 0 keeps a case from disturbing
    // whichever follows it.
    manager.selectedCharacter = 0;
  }
  EXPECT_EQ(logged.Count("log: Saved"), 1);  // only the first start's
}

TEST_F(GameManagerT20Test, WithoutASaveOwnerTheSaveIsOutOfReach) {
  GameManagerT20& manager = Boot("Bare");
  EXPECT_THROW(manager.GetLevel(0), std::logic_error);
  EXPECT_THROW(manager.GetTotalLevelCount(), std::logic_error);
  EXPECT_THROW(manager.UnlockNextLevel(0), std::logic_error);
  EXPECT_THROW(manager.GetAllSkinsCount(), std::logic_error);
  // std::out_of_range is itself a std::logic_error, so the type checks above would also accept an
  // index error. The exact message shows that the missing owner is the cause.
  try {
    manager.UpdateLevel(0, {});
    ADD_FAILURE() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "no save owner");
  }
  // Nothing in this scene writes a save at boot, and the refused calls must not leave one behind
  // either.
  EXPECT_FALSE(engine->prefs.HasKey(pref_keys::kGameState));
}

// The answer is false for a level the save has locked (1 and 3) and even for numbers outside the
// table (-1, 4 and 100), so no lock state and no range check takes part in it.
TEST_F(GameManagerT20Test, NoLevelIsEverHeldBack) {
  GameManagerT20& manager = Boot();
  for (int no : {-1, 0, 1, 3, 4, 100}) EXPECT_FALSE(manager.CheckLevelLocked(no)) << no;
}

TEST_F(GameManagerT20Test, TheFirstManagerStaysInChargeAcrossSceneLoads) {
  GameManagerT20& first = Boot();
  first.selectedCharacter = 1;
  first.levelNo = 2;
  world().LoadScene("Later");
  // The scene change is asked for above and looked at only after a frame has run.
  Frames(1);
  ASSERT_EQ(world().activeSceneName(), "Later");

  EXPECT_EQ(GameManagerT20::Instance(), &first);
  EXPECT_EQ(first.selectedCharacter, 1);
  EXPECT_EQ(first.levelNo, 2);
  EXPECT_EQ(first.GetTotalLevelCount(), 4);  // its save owner came along
  SceneObject* later = world().FindByName("LaterManager");
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->GetComponent<GameManagerT20>()->levelNo, 3);
  // One more frame shows that the second manager's object is not removed later on; it stays, but
  // Instance keeps returning the first.
  Frames(1);
  EXPECT_NE(world().FindByName("LaterManager"), nullptr);
}

TEST_F(GameManagerT20Test, ARestartForgetsThePicksAndKeepsTheProgress) {
  GameManagerT20& manager = Boot();
  manager.selectedCharacter = 1;
  manager.chapterNo = 4;
  manager.UnlockNextLevel(0);
  Restart();

  GameManagerT20& again = Boot();
  EXPECT_EQ(again.chapterNo, 1);
  EXPECT_EQ(again.selectedCharacter, 0);
  EXPECT_EQ(again.selectedSkin, 1);
  // The scene's tree has level 1 locked, so finding it open proves that the lock came from the
  // store, while the picks above are back at the scene's values.
  EXPECT_EQ(Locks(Live()), (std::vector<bool>{false, false, true, true}));
}

}  // namespace
}  // namespace contrail::testing
