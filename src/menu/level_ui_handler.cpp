/*
 * Builds the level grid on the first showing and refills the same buttons on later ones.
 * levelIntialized picks the path, and a build that stops early leaves it false. The index links
 * the parts: button i in levelButtonHandler shows level i of the save.
 */
#include "menu/level_ui_handler.h"

#include <string>

#include "data/game_manager_t20.h"
#include "menu/level_button_handler.h"
#include "menu/menu_lookup.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/engine.h"

namespace contrail {

void LevelUIHandler::OnEnable() {
  GameManagerT20* manager = SelectionManager("level grid");
  if (!manager) return;
  if (levelIntialized) {
    for (std::size_t i = 0; i < levelButtonHandler.size(); ++i) {
      const int index = static_cast<int>(i);
      // A button that no longer exists is skipped; the rest keep their level, since the index is
      // the position in the list.
      if (LevelButtonHandler* button = levelButtonHandler[i].TryGet())
        button->InitailizeButton(index, manager->GetLevel(index));
    }
    return;
  }
  totalLevels = manager->GetTotalLevelCount();
  if (totalLevels > 0) {
    const std::shared_ptr<const Template> levelTemplate = LoadTemplate();
    if (!levelTemplate) return;
    IntializeLevels(*levelTemplate, totalLevels);
    // Too few buttons means the build broke off, so the flag stays false and the next showing
    // tries again.
    if (static_cast<int>(levelButtonHandler.size()) < totalLevels) return;
  }
  levelIntialized = true;
}

std::shared_ptr<const Template> LevelUIHandler::LoadTemplate() const {
  std::shared_ptr<const Template> found = engine().resources.Load<Template>(kTemplatePath);
  if (!found) log::Error(std::string("no level button template at ") + kTemplatePath);
  return found;
}

void LevelUIHandler::IntializeLevels(const Template& levelTemplate, int count) {
  // Dereferenced without a check because OnEnable returns early when there is no manager.
  GameManagerT20& manager = *GameManagerT20::Instance();
  for (int index = 0; index < count; ++index) {
    SceneObject& copy = world().Instantiate(levelTemplate, parentForAllLevels.TryGet());
    LevelButtonHandler* handler = copy.GetComponent<LevelButtonHandler>();
    if (!handler) {
      log::Error("level button template has no LevelButtonHandler on its root");
      // The copy is already in the world, so it is removed before giving up or it would stay in
      // the grid unfilled.
      world().Destroy(copy);
      return;
    }
    handler->InitailizeButton(index, manager.GetLevel(index));
    levelButtonHandler.push_back(*handler);
  }
}

}  // namespace contrail
