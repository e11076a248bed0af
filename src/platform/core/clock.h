#pragma once
// Game time, real time and the global time scale, advanced by the world's frame.
#include <cstdint>

namespace contrail {

struct Clock {
  static constexpr double kPhysicsStep = 0.02;
  // Sums of frame times drift by rounding; comparisons of times allow this much.
  static constexpr double kTolerance = 1e-9;

  double gameTime = 0;
  double realTime = 0;
  // One global value, kept across scene loads; a change counts from the next frame.
  float timeScale = 1;
  // Seconds of the step being run: 0.02 in physics steps, dtReal × timeScale otherwise.
  float deltaTime = 0;
  double physicsAccumulator = 0;
  std::uint64_t frame = 0;
};

}  // namespace contrail
