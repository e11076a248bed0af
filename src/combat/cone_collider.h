#pragma once
// Turns its object into a cone-shaped collision volume: apex at the object's
// origin, opening along its local forward axis, m_distance long with a
// half-angle of m_angle degrees. Built once, on creation, by reshaping the
// template cone "Prefab/ConeCollider", so the template fixes the segments and
// the triangle layout. The player plane's aiming cone is one of these.
#include <memory>
#include <string>

#include "platform/assets/assets.h"
#include "platform/core/component.h"

namespace contrail {

class ConeCollider : public Component {
 public:
  float m_angle = 45.0f;  // degrees between axis and side; the editor offers 0.01 to 88.5
  float m_distance = 1.0f;
  bool m_isTrigger = false;
  // Cancels the scales of all ancestors, so m_distance is in world units.
  bool m_isFixScale = true;
  // The reshaped cone, shared with the mesh collider made from it.
  std::shared_ptr<Mesh> m_mesh;

  void OnCreate() override;

  // A sphere at a world position, to mark a point while tuning a cone.
  SceneObject& DebugObject(float x, float y, float z, float scale, const std::string& name);
};

}  // namespace contrail
