#pragma once
// What the game asks of drawn models: their mesh, their material and the
// world-space box they take up (for view tests).
#include <glm/vec3.hpp>
#include <memory>

#include "platform/assets/assets.h"
#include "platform/core/component.h"
#include "platform/render/material.h"

namespace contrail {

// An axis-aligned box.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  // half the size on each axis

  static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max);
  glm::vec3 size() const { return extents * 2.0f; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
};

// Draws the mesh held by the MeshFilter on its object.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<Material> material;

  // The world-space box around the mesh's vertices under the object's
  // transform. Without a mesh (or with an empty one) the object counts as a
  // unit cube around its origin, so a placeholder model still has a size.
  Bounds bounds() const;
};

}  // namespace contrail
