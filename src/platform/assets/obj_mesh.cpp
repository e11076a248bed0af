#include "platform/assets/obj_mesh.h"

#include <tiny_obj_loader.h>

#include <cmath>

#include "platform/core/log.h"

namespace contrail {
namespace {

std::nullopt_t Refuse(const std::filesystem::path& file, const std::string& reason) {
  log::Error("model \"" + file.string() + "\" cannot be read: " + reason);
  return std::nullopt;
}

}  // namespace

std::optional<Mesh> LoadObjMesh(const std::filesystem::path& file, std::string name) {
  tinyobj::ObjReaderConfig config;
  config.triangulate = true;
  config.vertex_color = false;
  config.mtl_search_path = "";  // materials in the file are not ours to follow
  tinyobj::ObjReader reader;
  if (!reader.ParseFromFile(file.string(), config)) {
    std::string reason = reader.Error();
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
    return Refuse(file, reason.empty() ? "not a model file" : reason);
  }
  const std::vector<float>& positions = reader.GetAttrib().vertices;
  Mesh mesh;
  mesh.name = std::move(name);
  mesh.vertices.reserve(positions.size() / 3);
  for (std::size_t i = 0; i + 2 < positions.size(); i += 3) {
    const glm::vec3 p{positions[i], positions[i + 1], positions[i + 2]};
    if (!std::isfinite(p.x + p.y + p.z)) return Refuse(file, "a vertex is not a number");
    mesh.vertices.push_back(p);
  }
  for (const tinyobj::shape_t& shape : reader.GetShapes()) {
    for (const tinyobj::index_t& index : shape.mesh.indices) {
      if (index.vertex_index < 0 ||
          static_cast<std::size_t>(index.vertex_index) >= mesh.vertices.size())
        return Refuse(file, "a face points at a vertex the file does not have");
      mesh.indices.push_back(static_cast<std::uint32_t>(index.vertex_index));
    }
  }
  if (mesh.indices.empty() || mesh.indices.size() % 3 != 0)
    return Refuse(file, "it holds no triangles");
  return mesh;
}

}  // namespace contrail
