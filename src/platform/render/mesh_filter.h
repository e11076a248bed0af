#pragma once
// Holds the mesh of a scene object, for whoever reads it: the renderer draws
// it, templates carry their mesh assets in it.
#include <memory>

#include "platform/assets/assets.h"
#include "platform/core/component.h"

namespace contrail {

class MeshFilter : public Component {
 public:
  std::shared_ptr<const Mesh> sharedMesh;
};

}  // namespace contrail
