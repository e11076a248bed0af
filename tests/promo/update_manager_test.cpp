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
    manager.redownload.AddListener([&raised] { ++raised; });
    manager.CheckForDayUpdate();
    EXPECT_EQ(manager.date, today.day);
    EXPECT_EQ(manager.month, today.month);
    return raised;
  }
  int Pref(const char* key) { return engine->prefs.GetInt(key, -1); }
};

TEST_F(UpdateManagerTest, TheFirstCheckOnlySetsTheCountersUp) {
  EXPECT_EQ(CheckOn({2024, 5, 17}), 0);
  EXPECT_EQ(Pref(pref_keys::kDailyCounter), 0);
  EXPECT_EQ(Pref(pref_keys::kWeeklyUpdate), 17);
}

TEST_F(UpdateManagerTest, ARefreshIsDueSevenDaysOnByDayOfTheMonth) {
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
      {"into the next month the difference is negative", 25, {2024, 6, 3}, 2, false, 25},
      {"the 30th of June starts over: a week on", 30, {2024, 6, 7}, 2, true, 7},
      {"the 30th of June starts over: too soon", 30, {2024, 6, 6}, 2, false, 0},
      {"the 30th of June starts over: the 1st", 30, {2024, 6, 1}, 2, false, 0},
      {"the 30th in July is not July's last day", 30, {2024, 7, 31}, 2, false, 30},
      {"the 31st of July starts over", 31, {2024, 7, 20}, 2, true, 20},
      {"February's 28th starts over", 28, {2023, 2, 9}, 2, true, 9},
      {"February's 29th starts over", 29, {2024, 2, 3}, 2, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    engine->prefs.SetInt(pref_keys::kWeeklyUpdate, c.stored);
    engine->prefs.SetInt(pref_keys::kDailyCounter, c.counter);
    EXPECT_EQ(CheckOn(c.today), c.refreshed ? 1 : 0);
    EXPECT_EQ(Pref(pref_keys::kWeeklyUpdate), c.storedAfter);
    EXPECT_EQ(Pref(pref_keys::kDailyCounter), c.refreshed ? (c.counter + 1) % 7 : c.counter);
  }
}

TEST_F(UpdateManagerTest, ARefreshSavesTheCounterAtOnce) {
  engine->prefs.SetInt(pref_keys::kWeeklyUpdate, 1);
  engine->prefs.SetInt(pref_keys::kDailyCounter, 4);
  ASSERT_EQ(CheckOn({2024, 5, 8}), 1);
  // What is on disk, not what is in memory.
  PreferenceStore onDisk(engine->prefs.File());
  onDisk.Load();
  EXPECT_EQ(onDisk.GetInt(pref_keys::kDailyCounter), 5);
}

}  // namespace
}  // namespace contrail::testing
