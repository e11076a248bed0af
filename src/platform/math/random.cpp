#include "platform/math/random.h"

#include <random>

namespace contrail::random {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(kStartSeed);
  return generator;
}

}  // namespace

void Seed(std::uint32_t seed) { Generator().seed(seed); }

float Range(float min, float max) {
  // Dividing by the largest draw reaches both ends, which a distribution over
  // [0, 1) would not.
  const double t = static_cast<double>(Generator()()) / static_cast<double>(std::mt19937::max());
  return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

int Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
}

}  // namespace contrail::random
