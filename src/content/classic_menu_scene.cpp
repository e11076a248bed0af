#include "content/scenes.h"
#include "platform/world.h"

namespace contrail::content {

void BuildClassicMenu(World& world) { world.CreateObject("ClassicMenuCanvas"); }

}  // namespace contrail::content
