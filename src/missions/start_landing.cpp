#include "missions/start_landing.h"

#include "missions/nose_collider.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/math/look_rotation.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace contrail {

void StartLanding::OnFirstFrame() { landing_ = false; }

void StartLanding::OnTriggerEnter(Collider& other) {
  SceneObject& nose = other.object();
  if (!IsNoseCollider(nose.name())) return;
  log::Info(object().name());
  // The nose sits two levels below the plane's root; a nose placed higher
  // switches off the highest object it has.
  SceneObject* plane = nose.parent() ? nose.parent() : &nose;
  if (plane->parent()) plane = plane->parent();
  plane->SetActive(false);
  for (const Ref<SceneObject>& thing : PlaneThings)
    if (thing) thing->SetActive(true);
  landing_ = true;
}

void StartLanding::OnFrame() {
  if (!landing_ || !LandingCam) return;
  Transform& cam = LandingCam->transform();
  if (Plane)
    if (auto look = LookRotation(Plane->transform().position() - cam.position(), {0, 1, 0}))
      cam.SetRotation(*look);
  if (Camera* camera = LandingCam->GetComponent<Camera>())
    camera->fieldOfView -= kZoomDegreesPerSecond * world().clock.deltaTime;
}

}  // namespace contrail
