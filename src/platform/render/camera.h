#pragma once
// A perspective camera on a scene object, looking along the object's +Z with
// +Y up. It answers where a world point lands on the screen and whether a box
// lies in its view; drawing is the front end's.
#include <array>
#include <glm/vec3.hpp>
#include <string_view>

#include "platform/core/component.h"
#include "platform/render/renderer.h"

namespace contrail {

// Points p with dot(normal, p) + distance >= 0 lie on the inner side.
struct Plane {
  glm::vec3 normal{0.0f, 0.0f, 1.0f};  // unit, pointing into the view
  float distance = 0.0f;
};

class Camera : public Component {
 public:
  // The tag that marks the main camera: the one the player looks through,
  // which health bars face and the front end draws.
  static constexpr std::string_view kMainTag = "MainCamera";

  // The first enabled camera on an object tagged kMainTag and active in the
  // hierarchy, or nullptr. The tag index keeps this cheap enough to call
  // every frame.
  static Camera* Main(World& world);

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 5000.0f;
  int pixelWidth = 1280;  // the screen this camera draws to
  int pixelHeight = 720;
  // Cameras draw in order of depth, so of those enabled the one of greatest
  // depth is what the screen shows (a landing or boarding view over the main).
  float depth = 0.0f;

  // x, y in pixels from the bottom-left corner; z the depth along the
  // camera's forward in world units. A point behind the camera comes out
  // mirrored, with a negative depth.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // Left, right, bottom, top, near, far, in world space.
  std::array<Plane, 6> FrustumPlanes() const;
  // True when the box is inside all planes or crosses one of them.
  static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& box);

 private:
  float aspect() const;
};

}  // namespace contrail
