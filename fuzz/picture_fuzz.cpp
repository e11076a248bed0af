// Picture decoding on any bytes, as a downloaded picture would arrive: it
// fails with an error line or gives a texture of the size it claims, within
// the caps.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "platform/assets/image_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace contrail;
  fuzz::QuietLog();
  const long before = fuzz::LoggedLines();
  const auto texture =
      DecodePicture("fuzz", std::string_view(reinterpret_cast<const char*>(data), size));
  if (!texture) {
    fuzz::Require(fuzz::LoggedLines() == before + 1, "a refused picture logs one line");
    return 0;
  }
  fuzz::Require(texture->width > 0 && texture->height > 0 && texture->width <= kMaxPictureSide &&
                    texture->height <= kMaxPictureSide &&
                    static_cast<long>(texture->width) * texture->height <= kMaxPicturePixels,
                "a texture within the caps");
  fuzz::Require(texture->rgba.size() == static_cast<std::size_t>(texture->width) *
                                            static_cast<std::size_t>(texture->height) * 4,
                "four bytes a pixel");
  return 0;
}
