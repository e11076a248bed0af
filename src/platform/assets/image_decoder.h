#pragma once
// Pictures from files: PNG and JPEG bytes decoded into textures. A picture
// that cannot be used gives no texture and one error line naming it and the
// reason; every other format is refused before any decoder sees it.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/assets/assets.h"

namespace contrail {

// Larger pictures are refused before any pixel is decoded: a corrupt or hostile
// header must not make the game allocate gigabytes. 2048 × 2048 pixels (16 MiB
// of RGBA) is far more than any picture of the game or its promotions needs.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr long kMaxPicturePixels = 2048L * 2048L;

// Bytes from anywhere (downloads, the data folder): decoded by libpng and
// libjpeg-turbo, which are fuzzed upstream and fail cleanly on bad input.
// `name` becomes the texture's name and labels any error.
std::optional<Texture> DecodePicture(std::string_view name, std::string_view bytes);

// The picture file `file` in `folder`, through DecodePicture; the texture is
// named after the file's stem ("jet_0.png" gives "jet_0").
std::optional<Texture> LoadPicture(const std::filesystem::path& folder, std::string_view file);

// The same for the PNG pictures shipped in the program's own assets folder,
// through stb_image built for PNG only. Only for those files: the tests decode
// every one of them both ways and compare the pixels.
std::optional<Texture> LoadShippedPicture(const std::filesystem::path& folder,
                                          std::string_view file);

}  // namespace contrail
