#pragma once
// Draws the 3D world from a camera: the sky, the ground, every mesh renderer
// with its material, and the effects on top.
#include <memory>
#include <unordered_map>

#include "frontend/effects.h"
#include "frontend/gl_program.h"
#include "frontend/texture_cache.h"
#include "frontend/view_math.h"
#include "platform/core/handle.h"
#include "platform/render/ground_paint.h"
#include "platform/render/material.h"

namespace contrail {
class Camera;
class World;
}  // namespace contrail

namespace contrail::frontend {

class WorldRenderer {
 public:
  explicit WorldRenderer(TextureCache& textures);

  // Draws into the bound viewport; `stepLeft` is the game time until the
  // next physics step, for drawing bodies between steps.
  void Draw(World& world, const Camera& camera, double stepLeft);
  Effects& effects() { return effects_; }

 private:
  struct GpuMesh {
    std::shared_ptr<const Mesh> mesh;  // keeps the address unique
    std::unique_ptr<VertexBuffer> buffer;
  };
  const VertexBuffer& MeshBuffer(const std::shared_ptr<const Mesh>& mesh);
  void DrawSky(const CameraView& view, const GroundLook& look);
  void DrawTerrain(const CameraView& view, const GroundLook& look);
  // Draws the models, and the ground colliders no model covers; true when
  // one of those is a ground of its own (a mesh), so no made-up ground is
  // needed. Keeps that ground's paint for the next frame.
  bool DrawModels(World& world, const CameraView& view, double stepLeft, const GroundLook& look);
  void DrawMesh(const std::shared_ptr<const Mesh>& mesh, const glm::mat4& placed,
                const Material* material, float ground);

  TextureCache& textures_;
  GlProgram sky_;
  GlProgram model_;
  GlProgram terrain_;
  VertexBuffer skyTriangle_{std::initializer_list<int>{}};
  VertexBuffer terrainGrid_{2};
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  std::shared_ptr<const Mesh> box_;  // a unit cube, for ground strips
  Material asphalt_{"Asphalt"};
  // The paint of the ground drawn last frame: a frame late, which no one sees,
  // rather than a second walk over the world to find it first.
  Ref<GroundPaint> paint_;
  Effects effects_;
};

}  // namespace contrail::frontend
