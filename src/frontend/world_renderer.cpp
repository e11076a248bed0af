/*
 * Draws one frame of the world into the bound viewport. Draw takes the shaken camera view, draws
 * the models, falls back on the terrain grid when DrawModels met no mesh ground, then adds the sky
 * and the effects. DrawModels walks the object tree and sends what it finds through DrawMesh,
 * which gets its vertices from MeshBuffer's cache. Two things outlive a frame: the cached buffers,
 * and paint_, which DrawModels leaves for the next Draw.
 */
#include "frontend/world_renderer.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "frontend/shaders.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"

namespace contrail::frontend {
namespace {

// The ground grid: fine near the camera, coarse far away, out past the fog.
constexpr int kGridCells = 96;
constexpr float kNearCell = 25.0f;
// Ground boxes wider than this are the flat world, left to the made-up ground.
constexpr float kLargestStrip = 5000.0f;

// Maps 0..96 onto -4800..4800 with 48 at the centre. Index 49 lies only about 1 unit out, while
// 72, halfway to the edge, lies at about 1045, because 0.5 to the power 2.2 is about 0.218.
float GridCoordinate(int i) {
  // Cells grow away from the centre so the far hills cost few vertices.
  const float t = static_cast<float>(i) / (kGridCells / 2) - 1.0f;  // -1..1
  const float reach = kNearCell * kGridCells / 2;
  // The power is taken of the absolute value and the sign put back after, since a negative base
  // with a fractional exponent gives NaN.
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
  // Must match the order in which TerrainCorners writes: rows of 97 corners along x, one row per
  // z. The corner at x 2, z 1 is index 99.
  const auto corner = [](int x, int z) { return static_cast<GLuint>(z * (kGridCells + 1) + x); };
  for (int z = 0; z < kGridCells; ++z)
    for (int x = 0; x < kGridCells; ++x)
      cells.insert(cells.end(), {corner(x, z), corner(x + 1, z), corner(x + 1, z + 1), corner(x, z),
                                 corner(x + 1, z + 1), corner(x, z + 1)});
  return cells;
}

}  // namespace

WorldRenderer::WorldRenderer(TextureCache& textures)
    : textures_(textures),
      sky_(shaders::kSkyVertex, shaders::kSkyFragment),
      model_(shaders::kModelVertex, shaders::kModelFragment),
      terrain_(shaders::kTerrainVertex, shaders::kTerrainFragment) {
  terrainGrid_.Upload(TerrainCorners());
  terrainGrid_.UploadIndices(TerrainCells());
  auto cube = std::make_shared<Mesh>();
  cube->name = "Box";
  // The bits of i choose the side on each axis: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is
  // thus (0.5, -0.5, 0.5), and the index list below depends on this numbering.
  for (int i = 0; i < 8; ++i)
    cube->vertices.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
  cube->indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                   2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
  box_ = std::move(cube);
  asphalt_.color = {0.32f, 0.32f, 0.34f, 1.0f};
}

void WorldRenderer::Draw(World& world, const Camera& camera, double stepLeft) {
  CameraView view = DrawnView(camera, stepLeft);
  view.view = effects_.Shaken(view.view);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  // The sky's depth equals the cleared depth of 1, so the default GL_LESS would reject it
  // everywhere.
  glDepthFunc(GL_LEQUAL);
  // Copied before DrawModels replaces paint_, so the ground and the sky of one frame share the
  // same look. Without a paint the default look applies.
  const GroundLook look = paint_ ? paint_->look : GroundLook{};
  if (!DrawModels(world, view, stepLeft, look)) DrawTerrain(view, look);
  // The sky lies at the far plane, drawn last so only the pixels nothing
  // covers pay for it.
  DrawSky(view, look);
  effects_.Draw(world, view, stepLeft);
  glDisable(GL_DEPTH_TEST);
  // A count of 1 means that only this cache still holds the mesh, so its buffer can go. The box
  // survives because box_ holds a second reference.
  std::erase_if(meshes_, [](const auto& item) { return item.second.mesh.use_count() == 1; });
}

void WorldRenderer::DrawSky(const CameraView& view, const GroundLook& look) {
  sky_.Use();
  sky_.Set("daylight", look.daylight);
  sky_.Set("inverseViewProjection", glm::inverse(view.projection * view.view));
  sky_.Set("fogDistance", view.farPlane);
  // The triangle has no vertex data: its corners come from the vertex index.
  skyTriangle_.DrawVertices(GL_TRIANGLES, 3);
}

void WorldRenderer::DrawTerrain(const CameraView& view, const GroundLook& look) {
  terrain_.Use();
  terrain_.Set("daylight", look.daylight);
  // The grid follows the camera in whole cells, so the hills stay put.
  const glm::vec2 origin =
      glm::floor(glm::vec2(view.position.x, view.position.z) / kNearCell) * kNearCell;
  // A camera at x = 60 gives an origin of 50, and one at x = -10 gives -25. The origin changes
  // only when the camera crosses a multiple of 25.
  terrain_.Set("origin", origin);
  terrain_.Set("viewProjection", view.projection * view.view);
  terrain_.Set("cameraPosition", view.position);
  terrain_.Set("fogDistance", view.farPlane);
  terrainGrid_.Draw(GL_TRIANGLES);
}

// Uploads a mesh on its first draw and returns the cached buffer afterwards. The vertices are read
// only that once, so a later change to the same Mesh object does not show while its entry lives.
// The reference holds until Draw erases the entry.
const VertexBuffer& WorldRenderer::MeshBuffer(const std::shared_ptr<const Mesh>& mesh) {
  GpuMesh& entry = meshes_[mesh.get()];
  if (!entry.buffer) {
    entry.mesh = mesh;
    // The attribute sizes must add up to the 8 floats per vertex that FlatVertices writes:
    // position, normal, texture coordinate.
    entry.buffer = std::make_unique<VertexBuffer>(std::initializer_list<int>{3, 3, 2});
    entry.buffer->Upload(FlatVertices(*mesh));
  }
  return *entry.buffer;
}

// Counts on DrawModels having made model_ current and set the uniforms shared by the frame; only
// the values that differ per mesh are set here. `ground` is 1 for hills made of a collider and 0
// for everything else. A null material means the default Color and no glow.
void WorldRenderer::DrawMesh(const std::shared_ptr<const Mesh>& mesh, const glm::mat4& placed,
                             const Material* material, float ground) {
  const Color c = material ? material->color : Color{};
  model_.Set("tint", glm::vec4(c.r, c.g, c.b, c.a));
  model_.Set("ground", ground);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textures_.Get(material ? material->mainTexture() : nullptr));
  const bool glows = material && material->IsKeywordEnabled("_EMISSION");
  const std::shared_ptr<const Texture> glow =
      glows ? material->GetTexture("_EmissionMap") : nullptr;
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, textures_.Get(glow));
  // Unit 0 becomes active again so that later texture calls do not land on the emission unit.
  glActiveTexture(GL_TEXTURE0);
  // The strength follows the map, not the keyword: a material with "_EMISSION" on but no map does
  // not glow.
  model_.Set("emission", glow ? 0.6f : 0.0f);
  model_.Set("model", placed);
  MeshBuffer(mesh).Draw(GL_TRIANGLES);
}

bool WorldRenderer::DrawModels(World& world, const CameraView& view, double stepLeft,
                               const GroundLook& look) {
  model_.Use();
  const auto rgb = [](const Color& c) { return glm::vec3(c.r, c.g, c.b); };
  model_.Set("daylight", look.daylight);
  model_.Set("fields", rgb(look.fields));
  model_.Set("otherFields", rgb(look.otherFields));
  model_.Set("patches", rgb(look.patches));
  model_.Set("rock", rgb(look.rock));
  model_.Set("water", rgb(look.water));
  model_.Set("waterLevel", look.waterLevel);
  model_.Set("snowLine", look.snowLine);
  model_.Set("viewProjection", view.projection * view.view);
  model_.Set("cameraPosition", view.position);
  model_.Set("fogDistance", view.farPlane);
  // These are the texture units that DrawMesh binds: 0 for the main texture, 1 for the emission
  // map.
  model_.Set("mainTexture", 0);
  model_.Set("emissionTexture", 1);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  bool ownGround = false;
  GroundPaint* paint = nullptr;
  std::vector<SceneObject*> stack = world.Roots();
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    // Leaving before the children are pushed drops the whole subtree of an inactive object.
    if (!o->activeInHierarchy()) continue;
    for (SceneObject* child : o->children()) stack.push_back(child);
    // The shift is multiplied on the left, so it moves the object along the world's axes whatever
    // its own rotation and scale.
    const glm::mat4 placed =
        glm::translate(glm::mat4(1.0f), DrawShift(*o, stepLeft)) * o->transform().LocalToWorld();
    const auto* renderer = o->GetComponent<MeshRenderer>();
    const auto* filter = o->GetComponent<MeshFilter>();
    if (renderer && renderer->IsActiveAndEnabled() && filter && filter->sharedMesh) {
      DrawMesh(filter->sharedMesh, placed, renderer->material.get(), 0);
      // Keeps an object with a drawn mesh from being drawn again as a collider. Its children are
      // already on the stack, so they are still visited.
      continue;
    }
    // Ground the game made of colliders alone: hills as fields, strips as asphalt.
    if (const auto* hills = o->GetComponent<MeshCollider>();
        hills && hills->isGround && hills->IsActiveAndEnabled() && hills->sharedMesh) {
      DrawMesh(hills->sharedMesh, placed, nullptr, 1);
      ownGround = true;
      // With several painted grounds, the last one visited supplies the paint.
      if (GroundPaint* own = o->GetComponent<GroundPaint>(); own && own->enabled()) paint = own;
    }
    // The width compared is the collider's own size, before the object's scale is applied.
    if (const auto* strip = o->GetComponent<BoxCollider>();
        strip && strip->isGround && strip->IsActiveAndEnabled() && !strip->isTrigger &&
        std::max(strip->size.x, strip->size.z) < kLargestStrip) {
      // Read from right to left: the unit cube is stretched to the collider's size, moved to its
      // centre, then placed with the object.
      DrawMesh(box_,
               placed * glm::scale(glm::translate(glm::mat4(1.0f), strip->center), strip->size),
               &asphalt_, 0);
    }
  }
  glDisable(GL_BLEND);
  // Stored even when null, so a ground that is gone stops colouring the frames after this one.
  paint_ = paint;
  return ownGround;
}

}  // namespace contrail::frontend
