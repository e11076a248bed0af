/*
 * Builds a one-colour pixel buffer and has the stb encoder write it, through a callback, into a
 * string that holds the whole picture file.
 */
#include "support/picture_bytes.h"

#include <vector>

// Private to this file, so no other user of the encoder can clash with it.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace contrail::testing {
namespace {

std::vector<unsigned char> Pixels(int width, int height, unsigned char red) {
  std::vector<unsigned char> rgb;
  // Three bytes a pixel; only red varies between pictures.
  for (int i = 0; i < width * height; ++i) rgb.insert(rgb.end(), {red, 40, 200});
  return rgb;
}

// The encoder may deliver a file in several pieces, so each is added to the end.
void Append(void* out, void* data, int size) {
  static_cast<std::string*>(out)->append(static_cast<const char*>(data),
                                         static_cast<std::size_t>(size));
}

}  // namespace

std::string PngBytes(int width, int height, unsigned char red) {
  std::string bytes;
  // Rows follow each other without padding: 4 pixels make 12 bytes.
  stbi_write_png_to_func(Append, &bytes, width, height, 3, Pixels(width, height, red).data(),
                         width * 3);
  return bytes;
}

std::string JpegBytes(int width, int height, unsigned char red) {
  std::string bytes;
  stbi_write_jpg_to_func(Append, &bytes, width, height, 3, Pixels(width, height, red).data(), 90);
  return bytes;
}

}  // namespace contrail::testing
