// stb_image compiled here with its PNG reader only, and kept private to this
// file: the other formats it knows (its JPEG reader, 16-bit PGM) crash on
// small hostile files.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#include <stb_image.h>

#include <climits>
#include <memory>

#include "platform/assets/image_decoder_formats.h"

namespace contrail::picture {

std::optional<Texture> DecodeShippedPng(std::string_view bytes, std::string& error) {
  const auto reason = [] {
    const char* text = stbi_failure_reason();
    return std::string(text ? text : "unknown reason");
  };
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = "file too large";
    return std::nullopt;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
    error = reason();
    return std::nullopt;
  }
  error = CheckSize(width, height);
  if (!error.empty()) return std::nullopt;

  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(data, length, &width, &height, &channels, 4), &stbi_image_free);
  if (!pixels) {
    error = reason();
    return std::nullopt;
  }
  Texture texture;
  texture.width = width;
  texture.height = height;
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  texture.rgba.assign(pixels.get(), pixels.get() + size);
  return texture;
}

}  // namespace contrail::picture
