#include "level/showhealth.h"

#include <optional>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/damage.h"
#include "platform/math/look_rotation.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"

namespace contrail {

void Showhealth::OnFirstFrame() { dmgManager = object().GetComponent<DamageManager>(); }

void Showhealth::OnFrame() {
  if (!Healthbar) return;
  if (dmgManager) Healthbar->fillAmount = static_cast<float>(dmgManager->hitPoints) * 0.01f;
  Camera* camera = Camera::Main(world());
  if (!camera) return;
  Transform& bar = Healthbar->transform();
  const Transform& view = camera->transform();
  // Upright like the world, unless the camera looks straight up or down.
  std::optional<glm::quat> facing = LookRotation(view.forward(), {0.0f, 1.0f, 0.0f});
  bar.SetRotation(facing ? *facing : view.rotation());
}

}  // namespace contrail
