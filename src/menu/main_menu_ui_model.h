#pragma once
// One screen of the menu with the panel that shows it.
#include "menu/ui_screens.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

namespace contrail {

struct MainMenuUIModel {
  Ref<SceneObject> panel;
  UIScreens screenName = UIScreens::MAIN_MENU;
};

}  // namespace contrail
