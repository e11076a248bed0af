#include "content/level_button.h"

#include "content/widgets.h"
#include "menu/level_button_handler.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"

namespace contrail::content {

Template LevelButtonTemplate() {
  return Template{"LevelButton", [](SceneObject& root) {
                    World& world = root.world();
                    root.AddComponent<Image>();
                    LevelButtonHandler& handler = root.AddComponent<LevelButtonHandler>();
                    handler.button = root.AddComponent<Button>();
                    handler.levelIcon = AddImage(world, "levelIcon", root);
                    handler.levelName = AddLabel(world, "levelName", root, "");
                    handler.description = AddLabel(world, "description", root, "");
                    Image& lock = AddImage(world, "lockedImage", root);
                    lock.sprite = engine().resources.Load<Sprite>("UI/Lock");
                    handler.lockedImage = lock.object();
                    handler.colorLocked = kLevelLockedTint;
                    handler.normalLocked = kLevelOpenTint;
                  }};
}

}  // namespace contrail::content
