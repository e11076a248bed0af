#pragma once
// Pictures from files: PNG and JPEG bytes decoded into textures (stb_image).
// A picture that cannot be used gives no texture and one error line naming it
// and the reason.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/assets/assets.h"

namespace contrail {

// Larger pictures are refused before decoding: a corrupt header must not make
// the game allocate gigabytes.
inline constexpr int kMaxPictureSide = 8192;

// `name` becomes the texture's name and labels any error.
std::optional<Texture> DecodePicture(std::string_view name, std::string_view bytes);

// The picture file `file` in `folder`; the texture is named after the file's
// stem ("jet_0.png" gives "jet_0").
std::optional<Texture> LoadPicture(const std::filesystem::path& folder, std::string_view file);

}  // namespace contrail
