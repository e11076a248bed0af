#pragma once
// On the root of every plane model: the material its skins repaint. The same
// material is drawn by the plane in flight, so the paint carries into levels.
#include <memory>

#include "platform/core/component.h"
#include "platform/render/material.h"

namespace contrail {

class MatHandler : public Component {
 public:
  std::shared_ptr<Material> MyMaterials;
};

}  // namespace contrail
