#pragma once
// Measures the real length of each frame for the world's frame. A frame that
// took longer than kMaxFrame (a debugger stop, a dragged window) counts as
// kMaxFrame, so the game slows down instead of leaping ahead.
#include <optional>

namespace contrail::frontend {

class FrameClock {
 public:
  static constexpr double kMaxFrame = 1.0 / 3.0;

  // Seconds since the previous tick, from a monotonic clock reading in
  // seconds. The first tick, and a clock that went backwards, give 0.
  double Tick(double nowSeconds);

 private:
  std::optional<double> last_;
};

}  // namespace contrail::frontend
