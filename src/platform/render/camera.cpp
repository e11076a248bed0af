#include "platform/render/camera.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace contrail {
namespace {

// Keeps a point in the camera's own plane from dividing by zero.
constexpr float kMinDepth = 1e-6f;

}  // namespace

Camera* Camera::Main(World& world) {
  // Asked by every health bar in every frame: no list of cameras is made.
  Camera* found = nullptr;
  world.FirstWithTag(std::string(kMainTag), [&found](SceneObject& object) {
    for (const auto& component : object.components())
      if (auto* camera = dynamic_cast<Camera*>(component.get()); camera && camera->enabled()) {
        found = camera;
        return true;
      }
    return false;
  });
  return found;
}

float Camera::aspect() const {
  return pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  // The camera's scale does not distort its view, so only position and rotation count.
  const glm::vec3 view = glm::inverse(transform().rotation()) * (world - transform().position());
  const float ahead = std::abs(view.z) < kMinDepth ? kMinDepth : view.z;
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float ndcX = view.x / (ahead * tanHalf * aspect());
  const float ndcY = view.y / (ahead * tanHalf);
  return {(ndcX + 1.0f) * 0.5f * static_cast<float>(pixelWidth),
          (ndcY + 1.0f) * 0.5f * static_cast<float>(pixelHeight), view.z};
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
  const glm::quat rotation = transform().rotation();
  const glm::vec3 origin = transform().position();
  const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
  const float tanV = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float tanH = tanV * aspect();
  // Each side plane holds the camera's position; its inward normal in view
  // space is perpendicular to that side's edge of the view.
  const auto side = [&](glm::vec3 viewNormal) {
    const glm::vec3 n = rotation * glm::normalize(viewNormal);
    return Plane{n, -glm::dot(n, origin)};
  };
  const glm::vec3 nearPoint = origin + forward * nearClipPlane;
  const glm::vec3 farPoint = origin + forward * farClipPlane;
  return {side({1, 0, tanH}),
          side({-1, 0, tanH}),
          side({0, 1, tanV}),
          side({0, -1, tanV}),
          Plane{forward, -glm::dot(forward, nearPoint)},
          Plane{-forward, glm::dot(forward, farPoint)}};
}

bool Camera::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& box) {
  for (const Plane& plane : planes) {
    // The corner farthest along the normal: if even it is outside, the box is.
    const glm::vec3 reach(plane.normal.x >= 0 ? box.extents.x : -box.extents.x,
                          plane.normal.y >= 0 ? box.extents.y : -box.extents.y,
                          plane.normal.z >= 0 ? box.extents.z : -box.extents.z);
    if (glm::dot(plane.normal, box.center + reach) + plane.distance < 0) return false;
  }
  return true;
}

}  // namespace contrail
