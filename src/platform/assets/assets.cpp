/*
 * Serves a clip's samples and duration; duration uses the declared count, so asking for it never
 * makes a synthesized clip's samples.
 */
#include "platform/assets/assets.h"

namespace contrail {

const std::vector<float>& AudioClip::Samples() const {
  if (!synthesize) return samples;
  if (!made_) made_ = std::make_shared<const std::vector<float>>(synthesize());
  return *made_;
}

double AudioClip::length() const {
  if (sampleRate <= 0) return 0;
  const std::size_t count = synthesize ? synthesizedCount : samples.size();
  return static_cast<double>(count) / sampleRate;
}

}  // namespace contrail
