/*
 * Turns a game camera into OpenGL matrices, shifts bodies to where they are drawn between physics
 * steps, projects world points onto the logical screen and flattens meshes into vertex lists.
 * DrawnView gets its shift from DrawShift and passes it to ViewOf, and ToScreen reads the
 * resulting CameraView. Nothing here keeps state, but within one frame DrawShift and DrawnView
 * need the same stepLeft, or the camera and the objects drift apart.
 */
#include "frontend/view_math.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "frontend/letterbox.h"
#include "platform/core/scene_object.h"
#include "platform/kits/follow_camera.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace contrail::frontend {

CameraView ViewOf(const Camera& camera, glm::vec3 shift) {
  const Transform& t = camera.object().transform();
  CameraView v;
  v.position = t.position() + shift;
  // The camera's axes without scale; flipping z turns its forward into OpenGL's -z.
  const glm::mat4 placed =
      glm::translate(glm::mat4(1.0f), v.position) * glm::mat4_cast(t.rotation());
  v.view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(placed);
  const float aspect = static_cast<float>(kLogicalWidth) / static_cast<float>(kLogicalHeight);
  const float nearPlane = std::max(camera.nearClipPlane, 0.01f);
  // The far plane stays at least twice the near one, since equal planes would divide by zero in
  // the projection: near 0.01 and far 0 give a far plane of 0.02.
  v.farPlane = std::max(camera.farClipPlane, nearPlane * 2);
  v.projection = glm::perspective(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)),
                                  aspect, nearPlane, v.farPlane);
  return v;
}

glm::vec3 DrawShift(const SceneObject& object, double stepLeft) {
  for (const SceneObject* o = &object; o; o = o->parent()) {
    const RigidBody* body = o->GetComponent<RigidBody>();
    // A disabled or kinematic body does not end the search, so a part with such a body still takes
    // the shift of the moving body above it.
    if (!body || !body->IsActiveAndEnabled() || body->isKinematic) continue;
    // At 50 units/s with 0.01 s left, the object is drawn 0.5 units back along its path.
    return -body->velocity() * static_cast<float>(stepLeft);
  }
  return glm::vec3(0.0f);
}

CameraView DrawnView(const Camera& camera, double stepLeft) {
  // The nearest rig at or above the camera that still has a target wins. A rig whose target is
  // gone is passed over, and without one the camera follows its own body.
  for (const SceneObject* o = &camera.object(); o; o = o->parent())
    if (const auto* rig = o->GetComponent<FollowCameraRig>())
      if (const SceneObject* target = rig->target.TryGet())
        return ViewOf(camera, DrawShift(*target, stepLeft));
  return ViewOf(camera, DrawShift(camera.object(), stepLeft));
}

ScreenPoint ToScreen(const CameraView& view, glm::vec3 world) {
  const glm::vec4 clip = view.projection * view.view * glm::vec4(world, 1.0f);
  ScreenPoint p;
  p.behind = clip.w <= 0.0f;
  // Divided by the depth's size, not its sign, so a point behind keeps its
  // side: right of the view stays right. On the camera's plane it is nudged.
  const float w = std::abs(clip.w) > 1e-4f ? std::abs(clip.w) : 1e-4f;
  const glm::vec2 ndc = glm::vec2(clip) / w;
  p.at = (ndc * 0.5f + 0.5f) * glm::vec2(kLogicalWidth, kLogicalHeight);
  return p;
}

std::vector<float> FlatVertices(const Mesh& mesh) {
  std::vector<float> out;
  if (mesh.vertices.empty()) return out;
  glm::vec3 low = mesh.vertices.front(), high = low;
  for (const glm::vec3& p : mesh.vertices) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  // The floor keeps a mesh with no extent along an axis from dividing by zero below.
  const glm::vec3 span = glm::max(high - low, glm::vec3(1e-6f));
  out.reserve(mesh.indices.size() * 8);
  const std::size_t count = mesh.vertices.size();
  // Indices left over after the last whole triangle are ignored.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    if (a >= count || b >= count || c >= count) continue;
    const glm::vec3 corners[3] = {mesh.vertices[a], mesh.vertices[b], mesh.vertices[c]};
    // Counter-clockwise seen from outside in a left-handed world.
    glm::vec3 normal = glm::cross(corners[2] - corners[0], corners[1] - corners[0]);
    const float length = glm::length(normal);
    // A triangle without area has no direction to normalise, so it gets an upward normal instead
    // of NaN.
    normal = length > 0 ? normal / length : glm::vec3(0, 1, 0);
    for (const glm::vec3& p : corners) {
      out.insert(out.end(), {p.x, p.y, p.z, normal.x, normal.y, normal.z, (p.x - low.x) / span.x,
                             (high.z - p.z) / span.z});
    }
  }
  return out;
}

}  // namespace contrail::frontend
