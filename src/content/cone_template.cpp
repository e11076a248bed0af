#include "content/cone_template.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <memory>

#include "platform/assets/resources.h"
#include "platform/core/scene_object.h"
#include "platform/render/mesh_filter.h"

namespace contrail::content {
namespace {

constexpr int kSides = 12;

// Vertices 0..35: one triangle per side, (next ring point, ring point, apex),
// so the apex is every third vertex. Then the cap: its centre (0, 0, 1) and
// its own ring. Faces wind clockwise seen from outside.
std::shared_ptr<const Mesh> ConeMesh() {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "ConeCollider";
  const auto ring = [](int k) {
    const float angle = glm::two_pi<float>() * static_cast<float>(k % kSides) / kSides;
    return glm::vec3(std::cos(angle), std::sin(angle), 1.0f);
  };
  for (int k = 0; k < kSides; ++k) {
    mesh->vertices.push_back(ring(k + 1));
    mesh->vertices.push_back(ring(k));
    mesh->vertices.emplace_back(0.0f, 0.0f, 0.0f);
  }
  const auto centre = static_cast<std::uint32_t>(mesh->vertices.size());
  mesh->vertices.emplace_back(0.0f, 0.0f, 1.0f);
  for (int k = 0; k < kSides; ++k) mesh->vertices.push_back(ring(k));

  for (std::uint32_t i = 0; i < centre; ++i) mesh->indices.push_back(i);
  for (std::uint32_t k = 0; k < kSides; ++k) {
    mesh->indices.push_back(centre);
    mesh->indices.push_back(centre + 1 + k);
    mesh->indices.push_back(centre + 1 + (k + 1) % kSides);
  }
  return mesh;
}

}  // namespace

void AddConeTemplate(Resources& resources) {
  auto cone = std::make_shared<Template>();
  cone->name = "ConeCollider";
  cone->build = [mesh = ConeMesh()](SceneObject& root) {
    root.AddComponent<MeshFilter>().sharedMesh = mesh;
  };
  resources.Add("Prefab/ConeCollider", std::move(cone));
}

}  // namespace contrail::content
