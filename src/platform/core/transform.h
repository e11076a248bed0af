#pragma once
// Position, rotation and scale of a scene object relative to its parent.
// +X right, +Y up, +Z forward; Euler angles in degrees apply roll (Z), then
// pitch (X), then yaw (Y).
#include <cstdint>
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

  glm::mat4 LocalToWorld() const { return Pose().matrix; }
  glm::vec3 position() const {
    return parent_ ? glm::vec3(parent_->Pose().matrix * glm::vec4(localPosition, 1.0f))
                   : localPosition;
  }
  glm::quat rotation() const {
    return parent_ ? parent_->Pose().rotation * localRotation : localRotation;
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

  // The local values a world pose was made from, compared bit for bit.
  struct Locals {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
  };
  // The world pose as last made, kept until the local values or the parent's
  // pose change: most objects are asked for theirs many times between moves,
  // and a child's comes from its parent's. Its mark is new each time it is
  // made (never 0), so a child tells its parent's pose changed, or that it
  // has another parent, by the parent's mark alone.
  struct WorldPose {
    glm::mat4 matrix{1.0f};
    glm::quat rotation{1, 0, 0, 0};
    Locals madeFrom{};
    std::uint64_t parentMark = 0;
    std::uint64_t mark = 0;  // 0: never made
    glm::mat4 inverse{1.0f};
    std::uint64_t inverseMark = 0;  // the mark the inverse was made for
  };
  const WorldPose& Pose() const;
  // Out of the way of the check, which is most calls.
  [[gnu::noinline]] void Remake(const Locals& now, std::uint64_t parentMark) const;

  SceneObject& owner_;
  Transform* parent_ = nullptr;
  mutable WorldPose pose_;
};

}  // namespace contrail
