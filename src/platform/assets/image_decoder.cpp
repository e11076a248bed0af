#include "platform/assets/image_decoder.h"

#include <stb_image.h>

#include <climits>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace contrail {
namespace {

std::nullopt_t Refuse(std::string_view name, std::string_view reason) {
  log::Error("picture \"" + std::string(name) + "\" cannot be decoded: " + std::string(reason));
  return std::nullopt;
}

std::string StbReason() {
  const char* reason = stbi_failure_reason();
  return reason ? reason : "unknown reason";
}

}  // namespace

std::optional<Texture> DecodePicture(std::string_view name, std::string_view bytes) {
  if (bytes.empty()) return Refuse(name, "no bytes");
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return Refuse(name, "file too large");
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());

  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels))
    return Refuse(name, StbReason());
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide)
    return Refuse(name, std::to_string(width) + "x" + std::to_string(height) + " is outside 1.." +
                            std::to_string(kMaxPictureSide) + " a side");

  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(data, length, &width, &height, &channels, 4), &stbi_image_free);
  if (!pixels) return Refuse(name, StbReason());

  Texture texture;
  texture.name = std::string(name);
  texture.width = width;
  texture.height = height;
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  texture.rgba.assign(pixels.get(), pixels.get() + size);
  return texture;
}

std::optional<Texture> LoadPicture(const std::filesystem::path& folder, std::string_view file) {
  const std::filesystem::path path = folder / file;
  int error = 0;
  const std::optional<std::string> bytes = ReadWholeFile(path, error);
  if (!bytes) {
    log::Error("picture \"" + path.string() + "\" cannot be read: " + std::strerror(error));
    return std::nullopt;
  }
  // Errors name the whole path; the texture keeps the short name.
  std::optional<Texture> texture = DecodePicture(path.string(), *bytes);
  if (texture) texture->name = path.stem().string();
  return texture;
}

}  // namespace contrail
