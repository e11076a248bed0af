/*
 * Fills one level button from its save record and passes its click on to the screen switcher.
 * InitailizeButton copies the record and sets the lock state before UpdateUI paints it. A click
 * sends levelNo alone, so the index given must be the level's position in the save.
 */
#include "menu/level_button_handler.h"

#include <string>

#include "menu/main_ui_handler.h"
#include "menu/menu_lookup.h"
#include "platform/core/log.h"
#include "platform/engine.h"

namespace contrail {

void LevelButtonHandler::OnFirstFrame() {
  // The handler is looked up again on each click, so a click that finds it gone does nothing.
  button->onClick.AddListener([self = Ref<LevelButtonHandler>(*this)] {
    if (LevelButtonHandler* handler = self.TryGet()) handler->OnButtonClick();
  });
}

void LevelButtonHandler::InitailizeButton(int index, const LevelModelT20& record) {
  levelNo = index;
  levelModel = record;
  levelName->text = levelModel.levelTitle;
  description->text = levelModel.levelDescription;
  locked = levelModel.locked;
  levelIcon->sprite = engine().resources.Load<Sprite>(kPictureFolder + levelModel.imageLink);
  UpdateUI();
}

void LevelButtonHandler::UpdateUI() {
  log::Info("Her in the update ui");
  button->interactable = !locked;
  lockedImage->SetActive(locked);
  levelIcon->color = locked ? colorLocked : normalLocked;
}

void LevelButtonHandler::OnButtonClick() {
  if (MainUIHandler* menu = ScreenSwitcher("level button"))
    menu->levelSelection_OnLevelSelect(levelNo);
}

}  // namespace contrail
