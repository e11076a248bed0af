#include "content/scenes.h"
#include "platform/core/world.h"

namespace contrail::content {

void BuildGamePlay(World& world) { world.CreateObject("GamePlayRoot"); }

}  // namespace contrail::content
