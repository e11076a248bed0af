/*
 * Calls GameOver on the shared GameManager when an enemy enters, and only logs when there is no
 * manager.
 */
#include "level/fail_trigger.h"

#include "level/game_manager.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/physics/physics.h"

namespace contrail {

void failTrigger::OnTriggerEnter(Collider& other) {
  // The tag is read from the entering collider's own object, not from its parents.
  if (other.object().tag() != "Enemy") return;
  log::Info("enemy reached");
  if (GameManager* controller = GameManager::Instance()) controller->GameOver();
}

}  // namespace contrail
