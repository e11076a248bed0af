/*
 * Keeps a ring turned with the camera and, on the nose's entry, passes the course on to the next
 * ring.
 */
#include "missions/ring_trigger.h"

#include "data/play_sound.h"
#include "missions/nose_collider.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/math/look_rotation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"

namespace contrail {

void RingTrigger::OnFrame() {
  const Camera* main = Camera::Main(world());
  if (!main) return;
  const Transform& view = main->transform();
  // Copies the camera's own heading rather than aiming at its position; without a result the old
  // rotation stays.
  if (auto facing = LookRotation(view.forward(), view.up())) transform().SetRotation(*facing);
}

void RingTrigger::OnTriggerEnter(Collider& other) {
  if (!IsNoseCollider(other.object().name())) return;
  play_sound::Effect(&EffectSounds::ringChime);
  if (Canvas)
    for (SceneObject* child : Canvas->children())
      if (child->name() == "Indicator") {
        if (Image* marker = child->GetComponent<Image>()) marker->SetEnabled(false);
        break;
      }
  if (NextRing) NextRing->SetActive(true);
  // Last, since the steps above still read this ring's members.
  world().Destroy(object());
}

}  // namespace contrail
