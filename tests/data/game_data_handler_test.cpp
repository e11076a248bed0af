/*
 * Boots a scene with one save owner and compares its live tree, the text in the engine's
 * preferences, the file on disk and the log. A test sets `sceneTree` before Boot. Restart swaps
 * the engine but keeps the folder, so the text one engine stored is what the next boot finds. With
 * no stored text the scene's tree is written; otherwise the stored text is either loaded or, if
 * unusable, reported and left as it was.
 */
#include "data/game_data_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "data/pref_keys.h"
#include "data/save_json.h"
#include "platform/core/scene_object.h"
#include "platform/storage/prefs.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

GameData Tree(const std::string& firstTitle) {
  GameData game;
  game.data.levelModel.resize(2);
  game.data.levelModel[0].levelTitle = firstTitle;
  game.data.levelModel[0].locked = false;
  game.data.characterModelT20.resize(1);
  game.data.characterModelT20[0].health = 0.5f;
  game.data.characterSkinT20.push_back({std::vector<CharacterModel>(2)});
  return game;
}

// A scene whose save owner starts from `sceneTree`.
class GameDataHandlerTest : public EngineTest {
 protected:
  // The scene builder reads `sceneTree` when the scene boots, so a test can change the tree after
  // Restart and still have Boot use it.
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("Save", 0, [this](World& w) {
      w.CreateObject("GameManager").AddComponent<GameDataHandler>().gameData = sceneTree;
    });
  }
  GameDataHandler& Boot() {
    EXPECT_TRUE(world().BootScene("Save"));
    return *world().FindByName("GameManager")->GetComponent<GameDataHandler>();
  }
  std::string Stored() const { return engine->prefs.GetString(pref_keys::kGameState); }
  // Loads a second store from the file, so text held only in the engine's memory does not count as
  // saved.
  std::string StoredOnDisk() const {
    PreferenceStore disk(folder / "prefs.json");
    disk.Load();
    return disk.GetString(pref_keys::kGameState);
  }

  GameData sceneTree = Tree("First");
};

TEST_F(GameDataHandlerTest, FirstStartStoresTheSceneTreeBeforeAnyFrame) {
  Boot();
  EXPECT_EQ(Stored(), WriteSaveJson(sceneTree));
  EXPECT_EQ(StoredOnDisk(), WriteSaveJson(sceneTree));
  EXPECT_THAT(logged.lines(), ElementsAre("scene: Save 0", "log: Saved"));
  Frames(3);
  EXPECT_EQ(logged.Count("log: Saved"), 1);
}

TEST_F(GameDataHandlerTest, LaterStartLoadsTheSaveAndWritesNothing) {
  Boot();
  const std::string saved = Stored();
  Restart();
  logged.clear();
  // The scene now disagrees with the save, so a tree titled "First" can only come from the stored
  // text.
  sceneTree = Tree("Changed by an update");

  GameDataHandler& handler = Boot();
  EXPECT_EQ(handler.gameData, Tree("First"));
  Frames(3);
  EXPECT_EQ(logged.Count("log: Saved"), 0);
  EXPECT_THAT(logged.errors(), IsEmpty());
  EXPECT_EQ(Stored(), saved);
}

TEST_F(GameDataHandlerTest, AStoredTextThatCannotBeUsedIsReportedAndKept) {
  GameData noSkins = Tree("First");
  noSkins.data.characterSkinT20.clear();
  GameData kindMismatch = Tree("First");
  std::string mismatched = WriteSaveJson(kindMismatch);
  // Swaps the 14 characters of the first level's flag. The text stays valid JSON and fails only on
  // the kind of the value.
  mismatched.replace(mismatched.find("\"locked\":false"), 14, "\"locked\":\"no\"");
  struct Case {
    const char* what;
    std::string stored;
    const char* reason;  // part of the error
  };
  const Case cases[] = {
      {"truncated", WriteSaveJson(Tree("First")).substr(0, 30), ""},
      {"not JSON", "GameState", ""},
      {"a value of the wrong kind", mismatched, "levelModel[0].locked"},
      {"planes without skins", WriteSaveJson(noSkins), "skin lists"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    engine->prefs.SetString(pref_keys::kGameState, c.stored);
    logged.clear();
    sceneTree = Tree("Scene");

    GameDataHandler& handler = Boot();
    EXPECT_EQ(handler.gameData, sceneTree);
    EXPECT_THAT(logged.errors(), ElementsAre(StartsWith("Cannot load the saved game: ")));
    EXPECT_THAT(logged.errors().at(0), ::testing::HasSubstr(c.reason));
    Frames(2);
    EXPECT_EQ(logged.Count("log: Saved"), 0);
    EXPECT_EQ(Stored(), c.stored);
  }
}

TEST_F(GameDataHandlerTest, EveryWriteReplacesTheWholeText) {
  GameDataHandler& handler = Boot();
  handler.gameData.data.levelModel.pop_back();
  // No frame runs here: the new text must be stored by the time StartSequence returns. One "Saved"
  // line is the boot's, the other this write's.
  handler.StartSequence(handler.UpdateSave());
  EXPECT_EQ(Stored(), WriteSaveJson(handler.gameData));
  EXPECT_EQ(StoredOnDisk(), Stored());
  EXPECT_EQ(logged.Count("log: Saved"), 2);
}

TEST_F(GameDataHandlerTest, IsFoundWithoutBeingAskedToRegister) {
  GameDataHandler& handler = Boot();
  EXPECT_EQ(GameDataHandler::Instance(), &handler);
  // The new engine has booted no scene yet, so a pointer left over from the ended one would show
  // here.
  Restart();
  EXPECT_EQ(GameDataHandler::Instance(), nullptr);
}

}  // namespace
}  // namespace contrail::testing
