/*
 * Looks up a store address in the engine's settings and hands it to the opener; a missing setting
 * is logged and nothing opens.
 */
#include "data/store_page.h"

#include <optional>
#include <string>

#include "platform/core/log.h"
#include "platform/engine.h"

namespace contrail {

void OpenStorePage(std::string_view setting) {
  const std::optional<std::string> address = engine().settings.Get(setting);
  if (!address) {
    log::Error("no store address setting " + std::string(setting));
    return;
  }
  engine().opener.Open(*address);
}

}  // namespace contrail
