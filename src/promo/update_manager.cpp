#include "promo/update_manager.h"

#include "data/pref_keys.h"
#include "platform/engine.h"

namespace contrail {
namespace {

constexpr int kDaysBetweenDownloads = 7;
constexpr int kCounterCycle = 7;

}  // namespace

void UpdateManager::CheckForDayUpdate() {
  const Date today = engine().calendar.Today();
  date = today.day;
  month = today.month;
  if (engine().prefs.HasKey(pref_keys::kDailyCounter)) {
    CheckMonthChange();
    CheckForUpdate();
  } else {
    engine().prefs.SetInt(pref_keys::kDailyCounter, 0);
    engine().prefs.SetInt(pref_keys::kWeeklyUpdate, date);
  }
}

// On the last day of a month the stored day starts over, so that the next
// month's days count from 0.
void UpdateManager::CheckMonthChange() {
  PreferenceStore& prefs = engine().prefs;
  const int stored = prefs.GetInt(pref_keys::kWeeklyUpdate);
  bool lastDay = false;
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      lastDay = stored == 31;
      break;
    case 4:
    case 6:
    case 9:
    case 11:
      lastDay = stored == 30;
      break;
    case 2:
      lastDay = stored == 28 || stored == 29;
      break;
    default:
      break;
  }
  if (lastDay) prefs.SetInt(pref_keys::kWeeklyUpdate, 0);
}

void UpdateManager::CheckForUpdate() {
  const int stored = engine().prefs.GetInt(pref_keys::kWeeklyUpdate);
  if (date == stored || date - stored < kDaysBetweenDownloads) return;
  RedownloadFile();
  engine().prefs.SetInt(pref_keys::kWeeklyUpdate, date);
}

void UpdateManager::RedownloadFile() {
  redownload.Invoke();
  UpdateDailyCounter();
}

void UpdateManager::UpdateDailyCounter() {
  PreferenceStore& prefs = engine().prefs;
  prefs.SetInt(pref_keys::kDailyCounter,
               (prefs.GetInt(pref_keys::kDailyCounter) + 1) % kCounterCycle);
  prefs.Save();
}

}  // namespace contrail
