/*
 * Hands out a view over one static table of pointers, whose order gives each level its zero-based
 * index.
 */
#include "content/levels.h"

namespace contrail::content {

std::span<const ShippedLevel* const> ShippedLevels() {
  static constexpr const ShippedLevel* kLevels[] = {
      &kFlightSchool,  &kCoastalStrike, &kCanyonRun,    &kConvoyHunt, &kMountainIntercept,
      &kCarrierStrike, &kHighLanding,   &kNightShuttle, &kSkyFortress};
  return kLevels;
}

}  // namespace contrail::content
