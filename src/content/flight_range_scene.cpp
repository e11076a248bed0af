#include "content/scenes.h"
#include "platform/world.h"

namespace contrail::content {

void BuildFlightRange(World& world) { world.CreateObject("Range"); }

}  // namespace contrail::content
