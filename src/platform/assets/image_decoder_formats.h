#pragma once
// The decoders behind image_decoder.h. Each returns the texture (unnamed) or
// sets `error` to the reason; none logs.
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/assets.h"

namespace contrail::picture {

// "" when a picture of this size may be decoded, else the reason.
std::string CheckSize(long width, long height);

std::optional<Texture> DecodePng(std::string_view bytes, std::string& error);
std::optional<Texture> DecodeJpeg(std::string_view bytes, std::string& error);
// stb_image, PNG only: for the shipped pictures.
std::optional<Texture> DecodeShippedPng(std::string_view bytes, std::string& error);

}  // namespace contrail::picture
