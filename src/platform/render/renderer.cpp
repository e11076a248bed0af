#include "platform/render/renderer.h"

#include <array>
#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <span>

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_filter.h"

namespace contrail {
namespace {

constexpr std::array<glm::vec3, 8> kUnitCube{{{-0.5f, -0.5f, -0.5f},
                                              {0.5f, -0.5f, -0.5f},
                                              {-0.5f, 0.5f, -0.5f},
                                              {0.5f, 0.5f, -0.5f},
                                              {-0.5f, -0.5f, 0.5f},
                                              {0.5f, -0.5f, 0.5f},
                                              {-0.5f, 0.5f, 0.5f},
                                              {0.5f, 0.5f, 0.5f}}};

}  // namespace

Bounds Bounds::FromMinMax(const glm::vec3& min, const glm::vec3& max) {
  // Corners at 1 and 5 on an axis give center 3 and extent 2.
  return {(min + max) * 0.5f, (max - min) * 0.5f};
}

Bounds MeshRenderer::bounds() const {
  std::span<const glm::vec3> points = kUnitCube;
  const MeshFilter* filter = object().GetComponent<MeshFilter>();
  if (filter && filter->sharedMesh && !filter->sharedMesh->vertices.empty())
    points = filter->sharedMesh->vertices;
  const glm::mat4 toWorld = transform().LocalToWorld();
  // Starting from a real point keeps the world origin out of the box; front() is valid because an
  // empty mesh never replaces the cube.
  glm::vec3 low(toWorld * glm::vec4(points.front(), 1.0f));
  glm::vec3 high = low;
  for (const glm::vec3& local : points) {
    // Points are transformed before measuring, so rotation counts: the cube turned 45 degrees
    // about Y reaches about 0.707 along X, not 0.5.
    const glm::vec3 p(toWorld * glm::vec4(local, 1.0f));
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return Bounds::FromMinMax(low, high);
}

}  // namespace contrail
