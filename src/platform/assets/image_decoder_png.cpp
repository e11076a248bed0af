// PNG through libpng's simplified reader, which keeps its error jumps inside
// the library and reports a message instead.
#include <png.h>

#include <cstddef>
#include <cstdint>

#include "platform/assets/image_decoder_formats.h"

namespace contrail::picture {
namespace {

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// libpng allocates a chunk's declared length before it reads the chunk: a
// 100-byte file claiming a 1 GB chunk costs 1 GB. A chunk cannot be longer
// than the file, so such a file is refused first.
bool ChunksFitTheFile(std::string_view bytes) {
  constexpr std::size_t kSignature = 8, kFrame = 12;  // length, type, CRC
  for (std::size_t at = kSignature; at + 8 <= bytes.size();) {
    const std::uint64_t length = BigEndian(bytes, at);
    if (length + kFrame > bytes.size() - at) return false;
    if (bytes.substr(at + 4, 4) == "IEND") break;
    at += kFrame + length;
  }
  return true;
}

}  // namespace

std::optional<Texture> DecodePng(std::string_view bytes, std::string& error) {
  if (!ChunksFitTheFile(bytes)) {
    error = "a chunk is longer than the file";
    return std::nullopt;
  }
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
