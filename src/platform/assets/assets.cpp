#include "platform/assets/assets.h"

namespace contrail {

double AudioClip::length() const {
  if (sampleRate <= 0) return 0;
  return static_cast<double>(samples.size()) / sampleRate;
}

}  // namespace contrail
