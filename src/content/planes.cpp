/*
 * Keeps one shared material per plane and builds plane models that use it. Materials are made on
 * first request and handed out as shared pointers, so paint applied through one holder shows on
 * every object using that plane's material.
 */
#include "content/planes.h"

#include <cstddef>
#include <string>

#include "menu/mat_handler.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"

namespace contrail::content {
namespace {

// Built on first use, with every slot empty until PlaneMaterial fills it.
std::array<std::shared_ptr<Material>, kPlaneNames.size()>& Materials() {
  static std::array<std::shared_ptr<Material>, kPlaneNames.size()> materials;
  return materials;
}

}  // namespace

std::shared_ptr<Material> PlaneMaterial(int plane) {
  if (plane < 0 || static_cast<std::size_t>(plane) >= kPlaneNames.size()) return nullptr;
  // A reference to the slot, not a copy, so the assignment below is what later calls find.
  std::shared_ptr<Material>& material = Materials()[static_cast<std::size_t>(plane)];
  if (!material) {
    material =
        std::make_shared<Material>(std::string(kPlaneNames[static_cast<std::size_t>(plane)]));
    // The interceptor's paint glows: its skins also set the emission map.
    if (plane == 1) material->EnableKeyword("_EMISSION");
  }
  return material;
}

// Only the slots are emptied. An object still holding an old material keeps it, so reset before
// building the objects that should share the new ones.
void ResetPlaneMaterials() {
  for (std::shared_ptr<Material>& material : Materials()) material.reset();
}

std::string PlaneModelPath(int plane) {
  const bool known = plane >= 0 && static_cast<std::size_t>(plane) < kPlaneNames.size();
  return std::string("Models/") + kPlaneNames[known ? static_cast<std::size_t>(plane) : 0];
}

SceneObject& AddPlaneBody(SceneObject& plane, int model, std::shared_ptr<Material> material) {
  SceneObject& body = plane.world().CreateObject("Body", &plane);
  // A world without an engine (a test's) has no models: the body draws as a placeholder.
  if (Engine::HasCurrent())
    body.AddComponent<MeshFilter>().sharedMesh =
        engine().resources.Load<Mesh>(PlaneModelPath(model));
  body.AddComponent<MeshRenderer>().material = std::move(material);
  return body;
}

Template PlaneModel(int plane) {
  // An unknown plane throws here, unlike in PlaneModelPath. The lambda keeps just the index and
  // asks for the material when it runs, so a template made before a reset still gets the current
  // material.
  return Template{kPlaneNames.at(static_cast<std::size_t>(plane)), [plane](SceneObject& root) {
                    root.AddComponent<MatHandler>().MyMaterials = PlaneMaterial(plane);
                    AddPlaneBody(root, plane, PlaneMaterial(plane));
                  }};
}

}  // namespace contrail::content
