#pragma once
// The weekly refresh of the cross-promotion bundle, by day of the month: when
// at least seven days have passed since the day of the last download (a day
// later than today being in the month before), it raises `redownload` (bound
// in the scene to the initializer's DeleteAndRedownload).
#include "platform/core/component.h"
#include "platform/ui/widgets.h"

namespace contrail {

class UpdateManager : public Component {
 public:
  Event redownload;
  int date = 0;   // today's day of the month, 1 to 31
  int month = 0;  // this month, 1 to 12

  void CheckForDayUpdate();

 private:
  void CheckMonthChange();
  void CheckForUpdate();
  void RedownloadFile();
  void UpdateDailyCounter();

  int year_ = 1970;
  // Days of the month before this one when the stored day lies in it.
  int daysFromEarlierMonth_ = 0;
};

}  // namespace contrail
