#include "combat/cone_collider.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_filter.h"

namespace contrail {
namespace {

constexpr const char* kTemplatePath = "Prefab/ConeCollider";
// The template's side triangles: twelve groups of three, apex last.
constexpr std::size_t kSideVertices = 36;

glm::vec3 UnitOrZero(const glm::vec3& v) {
  const float length = glm::length(v);
  return length > 0.0f ? v / length : glm::vec3(0.0f);
}

// A template is a function, so its mesh is read off a copy that goes again
// at the end of the frame.
std::shared_ptr<const Mesh> TemplateMesh(World& world, const Template& source) {
  SceneObject& copy = world.Instantiate(source);
  std::shared_ptr<const Mesh> mesh;
  if (const auto* holder = copy.GetComponent<MeshFilter>()) mesh = holder->sharedMesh;
  world.Destroy(copy);
  return mesh;
}

}  // namespace

void ConeCollider::OnCreate() {
  const auto cone = engine().resources.Load<Template>(kTemplatePath);
  if (!cone) {
    log::Error(object().name() + ": no cone template at " + kTemplatePath);
    return;
  }
  Transform& own = transform();
  const glm::quat rotation = own.rotation();
  own.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  const glm::vec3 forward(0.0f, 0.0f, 1.0f);

  const auto source = TemplateMesh(world(), *cone);
  if (!source) {
    log::Error(object().name() + ": the cone template " + kTemplatePath + " carries no mesh");
    own.SetRotation(rotation);
    return;
  }
  std::vector<glm::vec3> vertices = source->vertices;
  const std::vector<std::uint32_t> triangles = source->indices;

  const float radius = m_distance * std::tan(glm::radians(m_angle));
  const glm::vec3 baseCentre = forward * m_distance;
  int corner = 0;
  for (std::size_t j = 0; j < vertices.size(); ++j) {
    if (j < kSideVertices && corner == 2) {
      corner = 0;  // the apex of a side triangle stays where it is
      continue;
    }
    vertices[j] = baseCentre + radius * UnitOrZero(vertices[j] - forward);
    ++corner;
  }

  m_mesh = std::make_shared<Mesh>();
  m_mesh->name = source->name;
  m_mesh->vertices = std::move(vertices);
  m_mesh->indices = triangles;

  // Bounds and normals are worked out by the physics layer from the vertices.
  MeshCollider& collider = object().AddComponent<MeshCollider>();
  collider.sharedMesh = m_mesh;
  collider.convex = true;
  collider.isTrigger = m_isTrigger;

  own.SetRotation(rotation);

  if (m_isFixScale) {
    glm::vec3 scale(1.0f);
    for (const Transform* ancestor = own.parent(); ancestor; ancestor = ancestor->parent())
      scale *= ancestor->localScale;
    own.localScale = 1.0f / scale;
  }
}

SceneObject& ConeCollider::DebugObject(float x, float y, float z, float scale,
                                       const std::string& name) {
  SceneObject& marker = world().CreateObject(name);
  marker.transform().SetPosition({x, y, z});
  marker.transform().localScale = glm::vec3(scale);
  marker.AddComponent<SphereCollider>();
  return marker;
}

}  // namespace contrail
