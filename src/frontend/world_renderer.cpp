#include "frontend/world_renderer.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "frontend/shaders.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/follow_camera.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"

namespace contrail::frontend {
namespace {

// The ground grid: fine near the camera, coarse far away, out past the fog.
constexpr int kGridCells = 96;
constexpr float kNearCell = 25.0f;

float GridCoordinate(int i) {
  // Cells grow away from the centre so the far hills cost few vertices.
  const float t = static_cast<float>(i) / (kGridCells / 2) - 1.0f;  // -1..1
  const float reach = kNearCell * kGridCells / 2;
  return std::copysign(std::pow(std::abs(t), 2.2f), t) * reach * 4.0f;
}

// Grid corners, shared by the cells around them.
std::vector<float> TerrainCorners() {
  std::vector<float> v;
  v.reserve(static_cast<std::size_t>((kGridCells + 1) * (kGridCells + 1) * 2));
  for (int z = 0; z <= kGridCells; ++z)
    for (int x = 0; x <= kGridCells; ++x) v.insert(v.end(), {GridCoordinate(x), GridCoordinate(z)});
  return v;
}

std::vector<GLuint> TerrainCells() {
  std::vector<GLuint> cells;
  cells.reserve(static_cast<std::size_t>(kGridCells * kGridCells * 6));
  const auto corner = [](int x, int z) { return static_cast<GLuint>(z * (kGridCells + 1) + x); };
  for (int z = 0; z < kGridCells; ++z)
    for (int x = 0; x < kGridCells; ++x)
      cells.insert(cells.end(), {corner(x, z), corner(x + 1, z), corner(x + 1, z + 1), corner(x, z),
                                 corner(x + 1, z + 1), corner(x, z + 1)});
  return cells;
}

// The shift of whatever a follow rig chases, so the camera moves with its
// target between physics steps instead of shaking against it.
glm::vec3 CameraShift(const Camera& camera, double stepLeft) {
  for (const SceneObject* o = &camera.object(); o; o = o->parent())
    if (const auto* rig = o->GetComponent<FollowCameraRig>())
      if (const SceneObject* target = rig->target.TryGet()) return DrawShift(*target, stepLeft);
  return DrawShift(camera.object(), stepLeft);
}

}  // namespace

WorldRenderer::WorldRenderer(TextureCache& textures)
    : textures_(textures),
      sky_(shaders::kSkyVertex, shaders::kSkyFragment),
      model_(shaders::kModelVertex, shaders::kModelFragment),
      terrain_(shaders::kTerrainVertex, shaders::kTerrainFragment) {
  terrainGrid_.Upload(TerrainCorners());
  terrainGrid_.UploadIndices(TerrainCells());
}

void WorldRenderer::Draw(World& world, const Camera& camera, double stepLeft) {
  const CameraView view = ViewOf(camera, CameraShift(camera, stepLeft));
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  DrawTerrain(view);
  DrawModels(world, view, stepLeft);
  // The sky lies at the far plane, drawn last so only the pixels nothing
  // covers pay for it.
  DrawSky(view);
  effects_.Draw(world, view, stepLeft);
  glDisable(GL_DEPTH_TEST);
  std::erase_if(meshes_, [](const auto& item) { return item.second.mesh.use_count() == 1; });
}

void WorldRenderer::DrawSky(const CameraView& view) {
  sky_.Use();
  sky_.Set("inverseViewProjection", glm::inverse(view.projection * view.view));
  sky_.Set("fogDistance", view.farPlane);
  // The triangle has no vertex data: its corners come from the vertex index.
  skyTriangle_.DrawVertices(GL_TRIANGLES, 3);
}

void WorldRenderer::DrawTerrain(const CameraView& view) {
  terrain_.Use();
  // The grid follows the camera in whole cells, so the hills stay put.
  const glm::vec2 origin =
      glm::floor(glm::vec2(view.position.x, view.position.z) / kNearCell) * kNearCell;
  terrain_.Set("origin", origin);
  terrain_.Set("viewProjection", view.projection * view.view);
  terrain_.Set("cameraPosition", view.position);
  terrain_.Set("fogDistance", view.farPlane);
  terrainGrid_.Draw(GL_TRIANGLES);
}

const VertexBuffer& WorldRenderer::MeshBuffer(const std::shared_ptr<const Mesh>& mesh) {
  GpuMesh& entry = meshes_[mesh.get()];
  if (!entry.buffer) {
    entry.mesh = mesh;
    entry.buffer = std::make_unique<VertexBuffer>(std::initializer_list<int>{3, 3, 2});
    entry.buffer->Upload(FlatVertices(*mesh));
  }
  return *entry.buffer;
}

void WorldRenderer::DrawModels(World& world, const CameraView& view, double stepLeft) {
  model_.Use();
  model_.Set("viewProjection", view.projection * view.view);
  model_.Set("cameraPosition", view.position);
  model_.Set("fogDistance", view.farPlane);
  model_.Set("mainTexture", 0);
  model_.Set("emissionTexture", 1);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (SceneObject* root : world.Roots()) {
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      if (!o->activeInHierarchy()) continue;
      for (SceneObject* child : o->children()) stack.push_back(child);
      const auto* renderer = o->GetComponent<MeshRenderer>();
      const auto* filter = o->GetComponent<MeshFilter>();
      if (!renderer || !renderer->IsActiveAndEnabled() || !filter || !filter->sharedMesh) continue;
      const Material* material = renderer->material.get();
      const Color c = material ? material->color : Color{};
      model_.Set("tint", glm::vec4(c.r, c.g, c.b, c.a));
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, textures_.Get(material ? material->mainTexture() : nullptr));
      const bool glows = material && material->IsKeywordEnabled("_EMISSION");
      glActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D,
                    textures_.Get(glows ? material->GetTexture("_EmissionMap") : nullptr));
      glActiveTexture(GL_TEXTURE0);
      model_.Set("emission", glows && material->GetTexture("_EmissionMap") ? 0.6f : 0.0f);
      const glm::mat4 placed =
          glm::translate(glm::mat4(1.0f), DrawShift(*o, stepLeft)) * o->transform().LocalToWorld();
      model_.Set("model", placed);
      MeshBuffer(filter->sharedMesh).Draw(GL_TRIANGLES);
    }
  }
  glDisable(GL_BLEND);
}

}  // namespace contrail::frontend
