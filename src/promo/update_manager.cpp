#include "promo/update_manager.h"

#include <chrono>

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
  year_ = today.year;
  if (engine().prefs.HasKey(pref_keys::kDailyCounter)) {
    CheckMonthChange();
    CheckForUpdate();
  } else {
    engine().prefs.SetInt(pref_keys::kDailyCounter, 0);
    engine().prefs.SetInt(pref_keys::kWeeklyUpdate, date);
  }
}

// The stored day is a day of the month only. One later than today lies in an
// earlier month, so the days of the month before this one count as well:
// the 25th to the 3rd is 9 days (after a 31-day month), and a refresh is not
// put off for good by the month turning. (Starting over at 0 on the last day
// of the month instead would leave a stored 25th unable ever to reach a
// difference of 7, and would fetch the bundle again at every start on a
// month's last day.)
void UpdateManager::CheckMonthChange() {
  const int stored = engine().prefs.GetInt(pref_keys::kWeeklyUpdate);
  daysFromEarlierMonth_ = 0;
  if (stored <= date) return;
  using namespace std::chrono;
  const year_month previous =
      year_month(year(year_), std::chrono::month(static_cast<unsigned>(month))) - months(1);
  daysFromEarlierMonth_ = static_cast<int>(static_cast<unsigned>((previous / last).day()));
}

void UpdateManager::CheckForUpdate() {
  const int stored = engine().prefs.GetInt(pref_keys::kWeeklyUpdate);
  if (date == stored || date + daysFromEarlierMonth_ - stored < kDaysBetweenDownloads) return;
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
