#include "content/scenes.h"
#include "platform/world.h"

namespace contrail::content {

void BuildMenu(World& world) { world.CreateObject("MenuCanvas"); }

}  // namespace contrail::content
