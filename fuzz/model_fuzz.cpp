// Any bytes as a model file's text: refused with an error line, or a mesh
// whose triangles name only its own vertices, all of them finite; and the
// library never opens a file (a material file here would be a FIFO).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "platform/assets/obj_mesh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace contrail;
  fuzz::QuietLog();
  const long logged = fuzz::LoggedLines();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<Mesh> mesh = ParseObjMesh(text, "m", "fuzz.obj");
  if (!mesh) {
    fuzz::Require(fuzz::LoggedLines() > logged, "a refusal is logged");
    return 0;
  }
  fuzz::Require(!mesh->indices.empty() && mesh->indices.size() % 3 == 0, "whole triangles");
  for (const std::uint32_t index : mesh->indices)
    fuzz::Require(index < mesh->vertices.size(), "every corner is a vertex of the mesh");
  for (const auto& v : mesh->vertices)
    fuzz::Require(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z),
                  "every vertex is finite");
  return 0;
}
