/*
 * Runs the first route whose panel is active when Escape goes down.
 */
#include "menu/menu_back_key.h"

#include "platform/engine.h"

namespace contrail {

void MenuBackKey::OnFrame() {
  if (!engine().input.GetKeyDown("Escape")) return;
  for (const Route& route : routes) {
    const SceneObject* panel = route.panel.TryGet();
    if (!panel || !panel->activeInHierarchy()) continue;
    // A route without an action still uses up the press.
    if (route.back) route.back();
    return;
  }
}

}  // namespace contrail
