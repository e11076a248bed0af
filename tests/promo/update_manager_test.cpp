/*
 * Checks when the weekly refresh of the promotion falls due. Each case puts a day of the month and
 * a counter into the preferences, fixes today's date, runs the check once through CheckOn, and
 * compares the number of refreshes raised with what is stored afterwards.
 */
#include "promo/update_manager.h"

#include <gtest/gtest.h>

#include <optional>

#include "data/pref_keys.h"
#include "platform/core/scene_object.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

class UpdateManagerTest : public EngineTest {
 protected:
  // Runs the weekly check on `today` and says how often `redownload` was raised.
  int CheckOn(Date today) {
    engine->calendar.Fix(today);
    UpdateManager& manager = world().CreateObject("CrossPromotion").AddComponent<UpdateManager>();
    int raised = 0;
    // Added before the check, or a refresh raised inside it would go uncounted. It refers to a
    // local, so this manager must not raise again after CheckOn returns.
    manager.redownload.AddListener([&raised] { ++raised; });
    manager.CheckForDayUpdate();
    EXPECT_EQ(manager.date, today.day);
    EXPECT_EQ(manager.month, today.month);
    return raised;
  }
  // -1 marks a missing entry, which keeps it apart from a counter of 0.
  int Pref(const char* key) { return engine->prefs.GetInt(key, -1); }
};

TEST_F(UpdateManagerTest, TheFirstCheckOnlySetsTheCountersUp) {
  EXPECT_EQ(CheckOn({2024, 5, 17}), 0);
  EXPECT_EQ(Pref(pref_keys::kDailyCounter), 0);
  EXPECT_EQ(Pref(pref_keys::kWeeklyUpdate), 17);
}

TEST_F(UpdateManagerTest, ARefreshIsDueSevenDaysOnByDayOfTheMonth) {
  // When the stored day is later than today, the days are the length of the month before, minus
  // the stored day, plus today: 31 - 25 + 3 = 9. February makes the year matter: 29 - 28 + 3 = 4
  // in 2024, 28 - 28 + 7 = 7 in 2023.
  const struct {
    const char* what;
    int stored;
    Date today;
    int counter;
    bool refreshed;
    int storedAfter;
  } cases[] = {
      {"a week on", 3, {2024, 5, 10}, 2, true, 10},
      {"the counter wraps after six", 3, {2024, 5, 10}, 6, true, 10},
      {"six days on", 3, {2024, 5, 9}, 2, false, 3},
      {"the same day", 12, {2024, 5, 12}, 2, false, 12},
      {"the same last day of a month", 31, {2024, 5, 31}, 2, false, 31},
      // A stored day later than today is in the month before.
      {"the 25th of May to the 3rd of June is 9 days", 25, {2024, 6, 3}, 2, true, 3},
      {"the 30th of May to the 5th of June is 6 days", 30, {2024, 6, 5}, 2, false, 30},
      {"the 30th of May to the 6th of June is 7 days", 30, {2024, 6, 6}, 2, true, 6},
      {"the 30th of June to the 31st of July is a day", 30, {2024, 7, 31}, 2, false, 30},
      {"the 30th of June to the 10th of July is 10 days", 30, {2024, 7, 10}, 2, true, 10},
      {"the 28th of February 2024 to the 3rd of March is 4 days", 28, {2024, 3, 3}, 2, false, 28},
      {"the 28th of February 2023 to the 7th of March is 7 days", 28, {2023, 3, 7}, 2, true, 7},
      {"the 26th of December to the 2nd of January is 7 days", 26, {2025, 1, 2}, 2, true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    // The new engine uses the same folder and can load what the last case saved, so both entries
    // are set anew.
    engine->prefs.SetInt(pref_keys::kWeeklyUpdate, c.stored);
    engine->prefs.SetInt(pref_keys::kDailyCounter, c.counter);
    EXPECT_EQ(CheckOn(c.today), c.refreshed ? 1 : 0);
    EXPECT_EQ(Pref(pref_keys::kWeeklyUpdate), c.storedAfter);
    // A counter of 6 goes to (6 + 1) % 7 = 0; without a refresh it stays as it was.
    EXPECT_EQ(Pref(pref_keys::kDailyCounter), c.refreshed ? (c.counter + 1) % 7 : c.counter);
  }
}

TEST_F(UpdateManagerTest, ARefreshSavesTheCounterAtOnce) {
  engine->prefs.SetInt(pref_keys::kWeeklyUpdate, 1);
  engine->prefs.SetInt(pref_keys::kDailyCounter, 4);
  ASSERT_EQ(CheckOn({2024, 5, 8}), 1);
  // What is on disk, not what is in memory.
  PreferenceStore onDisk(engine->prefs.File());
  // The engine is still running, so the save at its end cannot have written this value.
  onDisk.Load();
  EXPECT_EQ(onDisk.GetInt(pref_keys::kDailyCounter), 5);
}

}  // namespace
}  // namespace contrail::testing
