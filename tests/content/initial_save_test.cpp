/*
 * Checks the data from content::InitialSave: it must pass CheckSaveInvariants, survive a JSON
 * round trip, and hold level and plane records that keep the rules below. Each test calls
 * InitialSave itself and shares no state with the others.
 */
#include "content/initial_save.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/save_json.h"

namespace contrail::content {
namespace {

TEST(InitialSave, IsAConsistentSaveThatReadsBackUnchanged) {
  const GameData game = InitialSave();
  EXPECT_EQ(CheckSaveInvariants(game.data), "");
  const SaveReadResult read = ReadSaveJson(WriteSaveJson(game));
  // Must hold before read.data is dereferenced; on failure the reader's own error is printed.
  ASSERT_TRUE(read.data) << read.error;
  EXPECT_EQ(*read.data, game);
}

TEST(InitialSave, OpensOnlyTheTutorialAndEndsOnALevelThatLeadsNowhere) {
  const auto& levels = InitialSave().data.levelModel;
  ASSERT_EQ(levels.size(), 9u);
  std::set<std::string> titles, images;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE(i);
    const LevelModelT20& level = levels[i];
    // Of the nine records, index 0 alone is unlocked, and index 8 alone does not unlock a
    // successor.
    EXPECT_EQ(level.locked, i != 0);
    EXPECT_EQ(level.unlockNextOnSucces, i + 1 != levels.size());
    EXPECT_FALSE(level.levelDescription.empty());
    EXPECT_FALSE(level.objective.empty());
    EXPECT_GE(level.maxInWaves, 0);
    EXPECT_GE(level.totalEnemies, level.maxInWaves);
    titles.insert(level.levelTitle);
    images.insert(level.imageLink);
  }
  // A set drops duplicates, so the sizes agree only when every title differs.
  EXPECT_EQ(titles.size(), levels.size());
  EXPECT_EQ(images.size(), levels.size());
  EXPECT_FALSE(titles.contains("Level"));
  EXPECT_FALSE(images.contains(""));
}

TEST(InitialSave, HasDistinctPlanesWithStatsInRangeAndSkinsForEach) {
  const DataModel data = InitialSave().data;
  ASSERT_GE(data.characterModelT20.size(), 3u);
  // Skins are matched to planes by index, so equal sizes keep characterSkinT20[i] in range.
  ASSERT_EQ(data.characterSkinT20.size(), data.characterModelT20.size());
  for (std::size_t i = 0; i < data.characterModelT20.size(); ++i) {
    SCOPED_TRACE(i);
    const CharacterModelT20& plane = data.characterModelT20[i];
    for (float stat : {plane.health, plane.healthRecovery, plane.stamina, plane.staminaRecovery}) {
      EXPECT_GE(stat, 0.0f);
      EXPECT_LE(stat, 1.0f);
    }
    // Comparing with earlier planes only covers each pair once: for three planes, (1,0), (2,0) and
    // (2,1).
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(plane == data.characterModelT20[j]) << j;
    EXPECT_GE(data.characterSkinT20[i].skinModel.size(), 3u);
  }
}

}  // namespace
}  // namespace contrail::content
