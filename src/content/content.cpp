/*
 * Registers five scenes, each under a name and a number, then adds the cone and menu assets to the
 * resources.
 */
#include "content/content.h"

#include "content/cone_template.h"
#include "content/menu_assets.h"
#include "content/planes.h"
#include "content/scenes.h"
#include "platform/engine.h"

namespace contrail::content {

void Install(Engine& engine) {
  SceneRegistry& scenes = engine.world.scenes;
  // Builders are passed as functions and not called here, so registering creates no scene objects.
  scenes.Register("Splash", 0, BuildSplash);
  scenes.Register("Menu", 1, BuildMenu);
  scenes.Register("GamePlay", 2, BuildGamePlay);
  scenes.Register("ClassicMenu", 3, BuildClassicMenu);
  scenes.Register("FlightRange", 4, BuildFlightRange);
  AddConeTemplate(engine.resources);
  ResetPlaneMaterials();
  InstallMenuAssets(engine.resources, ShippedPictureFolder());
}

}  // namespace contrail::content
