#pragma once
// The numbers between the game's world and OpenGL: camera matrices (the game
// looks along +Z in a left-handed world, OpenGL along -Z), where a body is
// drawn between physics steps, and the vertices of a mesh as drawn.
#include <glm/mat4x4.hpp>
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

// Flat-shaded triangles of `mesh`: position, normal and a texture coordinate
// per vertex (8 floats). Skins are painted from above: the texture spans the
// mesh's extent in x (across) and z (nose at the top of the picture).
// Indices that point past the vertices are skipped.
std::vector<float> FlatVertices(const Mesh& mesh);

}  // namespace contrail::frontend
