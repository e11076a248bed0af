#pragma once
// The local date as the game sees it; tests and scenarios may fix it.
#include <optional>

namespace contrail {

struct Date {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  friend bool operator==(const Date&, const Date&) = default;
};

class Calendar {
 public:
  Date Today() const;
  void Fix(Date date) { fixed_ = date; }

 private:
  std::optional<Date> fixed_;
};

}  // namespace contrail
