#pragma once
// Models in the Wavefront OBJ format: the positions and the triangles of
// every shape in the file (polygons are split into triangles by
// tinyobjloader). Normals, texture coordinates, materials and every other
// line are not kept: the front end shades faces flat and paints skins by
// projection. The library sees only the vertex and face lines, checked and
// written anew here, and never opens a file: its material files, a number
// out of range or a face of a thousand corners are not its to meet.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/assets.h"

namespace contrail {

// The game's own models are a few hundred kilobytes.
inline constexpr std::size_t kMaxModelBytes = 16u << 20;
inline constexpr std::size_t kMaxFaceCorners = 64;

// Logs an error and gives nothing when the file is missing, not a regular
// file, larger than kMaxModelBytes, or its text is refused by ParseObjMesh.
std::optional<Mesh> LoadObjMesh(const std::filesystem::path& file, std::string name);

// Logs an error naming `label` and gives nothing when the text has a vertex
// that is not a finite float, a face with a corner that is no vertex or more
// than kMaxFaceCorners corners, or no triangles.
std::optional<Mesh> ParseObjMesh(std::string_view text, std::string name, std::string_view label);

}  // namespace contrail
