/*
 * Turns an Escape press into the manager's "Pause" or "Resume" button click, judged by whether the
 * pause panel is showing.
 */
#include "level/desktop_keys.h"

#include "level/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/services/input.h"

namespace contrail {

void DesktopKeys::OnFrame() {
  const Input* input = world().services.Find<Input>();
  if (!input) return;
  if (GameManager* game = manager.TryGet(); game && input->GetKeyDown("Escape")) {
    // A missing panel counts as hidden, so Escape then sends "Pause".
    const SceneObject* panel = game->PauseMenu.TryGet();
    game->OnButtonClick(panel && panel->activeInHierarchy() ? "Resume" : "Pause");
  }
}

}  // namespace contrail
