/*
 * Looks up the warning label once at creation, then switches it on and off from the trigger
 * callbacks, which do nothing when no label was found.
 */
#include "level/enemy_find.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/widgets.h"

namespace contrail {

void EnemyFind::OnCreate() {
  SceneObject* found = object().Find("ExCanvas/ExclamationText");
  exclamation = found ? found->GetComponent<TextLabel>() : nullptr;
  if (!exclamation)
    log::Error(object().name() + ": EnemyFind has no label at ExCanvas/ExclamationText");
}

void EnemyFind::OnTriggerEnter(Collider&) {
  if (exclamation) exclamation->SetEnabled(true);
}

void EnemyFind::OnTriggerExit(Collider&) {
  if (exclamation) exclamation->SetEnabled(false);
}

}  // namespace contrail
