#pragma once
// The numbers between the game's world and OpenGL: camera matrices (the game
// looks along +Z in a left-handed world, OpenGL along -Z), where a body is
// drawn between physics steps, and the vertices of a mesh as drawn.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/assets/assets.h"

namespace contrail {
class Camera;
class SceneObject;
}  // namespace contrail

namespace contrail::frontend {

struct CameraView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 position{0.0f};
  float farPlane = 5000.0f;
};

// The view of `camera` with its object moved by `shift` (its drawing offset).
CameraView ViewOf(const Camera& camera, glm::vec3 shift);

// How far to move an object when drawing so that bodies move smoothly
// between physics steps: the body it rides on (its own or an ancestor's) is
// drawn where it was `stepLeft` seconds before its simulated place, along its
// velocity. Objects not on a body are drawn where they are.
glm::vec3 DrawShift(const SceneObject& object, double stepLeft);

// The view the world is drawn from: `camera` moved with whatever its follow
// rig chases, so the camera moves with its target instead of shaking against it.
CameraView DrawnView(const Camera& camera, double stepLeft);

// Where a world point lands on the logical screen, in pixels from the
// bottom-left corner; `behind` when it lies behind the camera, where x and y
// are not mirrored as a projection would, so they still tell which way to
// turn toward it.
struct ScreenPoint {
  glm::vec2 at{0.0f};
  bool behind = false;
};
ScreenPoint ToScreen(const CameraView& view, glm::vec3 world);

// Flat-shaded triangles of `mesh`: position, normal and a texture coordinate
// per vertex (8 floats). Skins are painted from above: the texture spans the
// mesh's extent in x (across) and z (nose at the top of the picture).
// Indices that point past the vertices are skipped.
std::vector<float> FlatVertices(const Mesh& mesh);

}  // namespace contrail::frontend
