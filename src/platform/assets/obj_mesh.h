#pragma once
// Models in the Wavefront OBJ format, read with tinyobjloader: the positions
// and the triangles of every shape in the file (polygons are split into
// triangles). Normals, texture coordinates and materials in the file are not
// kept: the front end shades faces flat and paints skins by projection.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/assets/assets.h"

namespace contrail {

// Logs an error and gives nothing when the file is missing, does not parse,
// has no triangles or points at a vertex it does not have.
std::optional<Mesh> LoadObjMesh(const std::filesystem::path& file, std::string name);

}  // namespace contrail
