/*
 * Turns picture bytes or files into named textures, choosing a decoder by the signature at the
 * start of the bytes. DecodePicture goes straight to Decode, while the two file loaders pass
 * through Load, which reads the file and hands its bytes to Decode. The `shipped` flag travels
 * down both steps and selects the PNG-only route. The decoders call back into CheckSize before
 * they allocate the pixels, and a failure at either step ends in one log line and an empty result.
 */
#include "platform/assets/image_decoder.h"

#include <string>

#include "platform/assets/image_decoder_formats.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace contrail {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";
// The largest picture file read at all; an uncompressed picture within the
// pixel cap fits.
constexpr std::size_t kMaxPictureBytes = 32u << 20;

using Decoder = std::optional<Texture> (*)(std::string_view, std::string&);

std::optional<Texture> Decode(std::string_view name, std::string_view bytes, bool shipped) {
  std::string error;
  std::optional<Texture> texture;
  if (bytes.empty()) {
    error = "no bytes";
  } else if (bytes.size() > kMaxPictureBytes) {
    error = "file larger than " + std::to_string(kMaxPictureBytes) + " bytes";
  } else if (bytes.starts_with(kPngSignature)) {
    texture = shipped ? picture::DecodeShippedPng(bytes, error) : picture::DecodePng(bytes, error);
  } else if (bytes.starts_with(kJpegSignature) && !shipped) {
    // Shipped bytes do not get here: a shipped JPEG ends in the refusal below, whose message then
    // names PNG alone.
    texture = picture::DecodeJpeg(bytes, error);
  } else {
    error = shipped ? "not a PNG picture" : "not a PNG or JPEG picture";
  }
  if (!texture) {
    log::Error("picture \"" + std::string(name) + "\" cannot be decoded: " + error);
    return std::nullopt;
  }
  texture->name = std::string(name);
  return texture;
}

std::optional<Texture> Load(const std::filesystem::path& folder, std::string_view file,
                            bool shipped) {
  const std::filesystem::path path = folder / file;
  const FileBytes read = ReadRegularFile(path, kMaxPictureBytes);
  if (!read.bytes) {
    log::Error("picture \"" + path.string() + "\" cannot be read: " + read.reason);
    return std::nullopt;
  }
  // Errors name the whole path; the texture keeps the short name.
  std::optional<Texture> texture = Decode(path.string(), *read.bytes, shipped);
  if (texture) texture->name = path.stem().string();
  return texture;
}

}  // namespace

std::optional<Texture> DecodePicture(std::string_view name, std::string_view bytes) {
  return Decode(name, bytes, false);
}

std::optional<Texture> LoadPicture(const std::filesystem::path& folder, std::string_view file) {
  return Load(folder, file, false);
}

std::optional<Texture> LoadShippedPicture(const std::filesystem::path& folder,
                                          std::string_view file) {
  return Load(folder, file, true);
}

namespace picture {

std::string CheckSize(long width, long height) {
  // Both sides are bounded before they are multiplied, so the product is at most 8192 × 8192 =
  // 67,108,864 and fits even a 32-bit long. 8192 × 512 is exactly the pixel cap and passes; 8192 ×
  // 513 is refused.
  if (width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
      width * height <= kMaxPicturePixels)
    return "";
  return std::to_string(width) + "x" + std::to_string(height) + " is outside 1.." +
         std::to_string(kMaxPictureSide) + " a side or " + std::to_string(kMaxPicturePixels) +
         " pixels";
}

}  // namespace picture
}  // namespace contrail
