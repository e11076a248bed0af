#pragma once
// The game's one random number generator (a Mersenne twister). Seeding it
// makes every later draw repeat; unseeded it starts from a fixed default seed.
// Game thread only.
#include <cstdint>

namespace contrail::random {

// The seed a program starts with (the Mersenne twister's own default).
inline constexpr std::uint32_t kStartSeed = 5489u;

void Seed(std::uint32_t seed);

// Uniform in [min, max], both ends included.
float Range(float min, float max);
// Uniform in [min, maxExclusive); min when the range is empty.
int Range(int min, int maxExclusive);

}  // namespace contrail::random
