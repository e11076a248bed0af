#pragma once
// Position, rotation and scale of a scene object relative to its parent.
// +X right, +Y up, +Z forward; Euler angles in degrees apply roll (Z), then
// pitch (X), then yaw (Y).
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace contrail {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  SceneObject& object() const { return owner_; }
  // Inline, with the parent's transform kept here: the physics sync and the
  // game read positions and rotations of thousands of objects every step,
  // most of them roots.
  Transform* parent() const { return parent_; }

  glm::mat4 LocalToWorld() const;
  glm::vec3 position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
  }
  glm::quat rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
  }
  void SetPosition(const glm::vec3& world);
  void SetRotation(const glm::quat& world);
  void SetLocalEulerAngles(const glm::vec3& degrees);
  glm::vec3 LocalEulerAngles() const;

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

  static glm::quat FromEulerDegrees(const glm::vec3& degrees);

 private:
  friend class World;  // sets parent_ beside the object's parent
  SceneObject& owner_;
  Transform* parent_ = nullptr;
};

}  // namespace contrail
