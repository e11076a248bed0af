/*
 * Checks the child count each frame and reports completion once, trying again on later frames
 * while there is no GameManager.
 */
#include "content/targets_cleared.h"

#include "level/game_manager.h"
#include "platform/core/scene_object.h"

namespace contrail::content {

void TargetsCleared::OnFrame() {
  if (reported_ || object().childCount() > 0) return;
  GameManager* controller = GameManager::Instance();
  if (!controller) return;
  reported_ = true;
  controller->LevelComplete();
}

}  // namespace contrail::content
