#include "level/showhealth.h"

#include <optional>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/damage.h"
#include "platform/math/look_rotation.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"

namespace contrail {
namespace {

// Every health bar faces the way the camera looks, so the facing is worked
// out once for each rotation the camera takes, not once a bar.
glm::quat FacingFor(const glm::quat& view) {
  thread_local glm::quat lastView(0, 0, 0, 0);
  thread_local glm::quat lastFacing;
  if (view != lastView) {
    lastView = view;
    // Upright like the world, unless the camera looks straight up or down.
    const std::optional<glm::quat> facing =
        LookRotation(view * glm::vec3(0.0f, 0.0f, 1.0f), {0.0f, 1.0f, 0.0f});
    lastFacing = facing ? *facing : view;
  }
  return lastFacing;
}

}  // namespace

void Showhealth::OnFirstFrame() { dmgManager = object().GetComponent<DamageManager>(); }

void Showhealth::OnFrame() {
  if (!Healthbar) return;
  if (dmgManager)
    Healthbar->fillAmount =
        static_cast<float>(dmgManager->hitPoints) / static_cast<float>(dmgManager->FullHitPoints());
  Camera* camera = Camera::Main(world());
  if (!camera) return;
  Healthbar->transform().SetRotation(FacingFor(camera->transform().rotation()));
}

}  // namespace contrail
