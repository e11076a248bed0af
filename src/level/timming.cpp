#include "level/timming.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/ui/widgets.h"

namespace contrail {
namespace {

// A scene may start the clock anywhere, so a value too large for an integer
// is held at the largest one rather than converted out of range.
std::string TwoDigits(float value) {
  constexpr double kLargest = 1e15;
  double whole = std::isfinite(value) ? std::trunc(static_cast<double>(value)) : 0.0;
  whole = std::fmax(-kLargest, std::fmin(kLargest, whole));
  const long long number = static_cast<long long>(whole);
  // Appended, not "0" + text: g++ 12 at -O3 warns (wrongly) of an overlap.
  std::string digits = number < 10 ? "0" : "";
  digits += std::to_string(number);
  return digits;
}

}  // namespace

std::string timming::Format(float minutesValue, float secondsValue) {
  return TwoDigits(minutesValue) + ":" + TwoDigits(secondsValue);
}

void timming::CalculateTime() {
  minutes = count / 60;
  seconds = std::fmod(count, 60.0f);
}

void timming::OnFirstFrame() { instance.Claim(*this); }

void timming::OnFrame() {
  count += world().clock.deltaTime;
  CalculateTime();
  timeTaken = Format(minutes, seconds);
  if (textTime) textTime->text = timeTaken;
}

}  // namespace contrail
