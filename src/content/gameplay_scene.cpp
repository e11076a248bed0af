/*
 * Builds a scene of one object, GamePlayRoot, adding no components.
 */
#include "content/scenes.h"
#include "platform/world.h"

namespace contrail::content {

void BuildGamePlay(World& world) { world.CreateObject("GamePlayRoot"); }

}  // namespace contrail::content
