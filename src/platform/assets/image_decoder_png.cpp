// PNG through libpng's simplified reader, which keeps its error jumps inside
// the library and reports a message instead.
#include <png.h>

#include "platform/assets/image_decoder_formats.h"

namespace contrail::picture {

std::optional<Texture> DecodePng(std::string_view bytes, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = image.message;
    png_image_free(&image);
    return std::nullopt;
  }
  error = CheckSize(image.width, image.height);
  if (!error.empty()) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  Texture texture;
  texture.width = static_cast<int>(image.width);
  texture.height = static_cast<int>(image.height);
  texture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, texture.rgba.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return std::nullopt;
  }
  // A picture with warnings still decoded; a broken one fails above.
  png_image_free(&image);
  return texture;
}

}  // namespace contrail::picture
