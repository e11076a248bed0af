#include "platform/kits/follow_camera.h"

#include <cmath>
#include <glm/common.hpp>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/math/look_rotation.h"

namespace contrail {

void FollowCameraRig::OnCreate() { ShowOnly(currentCamera); }

void FollowCameraRig::CycleCamera() {
  const int count = static_cast<int>(cameras.size());
  for (int step = 1; step <= count; ++step) {
    const int index = ((currentCamera + step) % count + count) % count;
    if (!cameras[index]) continue;
    ShowOnly(index);
    return;
  }
}

void FollowCameraRig::ShowOnly(int index) {
  currentCamera = index;
  for (int i = 0; i < static_cast<int>(cameras.size()); ++i)
    if (SceneObject* camera = cameras[i].TryGet()) camera->SetActive(i == index);
}

void FollowCameraRig::OnLateFrame() {
  const SceneObject* followed = target.TryGet();
  if (!followed) return;
  const Transform& aim = followed->transform();
  const glm::vec3 wanted = aim.position() + aim.rotation() * offset;
  const float dt = world().clock.deltaTime;
  const float blend = placed_ ? 1.0f - std::exp(-followSpeed * dt) : 1.0f;
  placed_ = true;
  const glm::vec3 place = glm::mix(transform().position(), wanted, blend);
  transform().SetPosition(place);
  if (auto facing = LookRotation(aim.position() - place, aim.up()))
    transform().SetRotation(*facing);
}

}  // namespace contrail
