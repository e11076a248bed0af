/*
 * Finds the shared menu components and logs who asked when one is absent. The null is still
 * returned, so callers must test the result before using it.
 */
#include "menu/menu_lookup.h"

#include <string>

#include "data/game_manager_t20.h"
#include "menu/main_ui_handler.h"
#include "platform/core/log.h"

namespace contrail {

GameManagerT20* SelectionManager(std::string_view asker) {
  GameManagerT20* manager = GameManagerT20::Instance();
  if (!manager) log::Error(std::string(asker) + ": no selection manager");
  return manager;
}

MainUIHandler* ScreenSwitcher(std::string_view asker) {
  MainUIHandler* menu = MainUIHandler::Instance();
  if (!menu) log::Error(std::string(asker) + ": no screen switcher");
  return menu;
}

}  // namespace contrail
