#include "content/scenes.h"
#include "platform/world.h"

namespace contrail::content {

void BuildSplash(World& world) { world.CreateObject("SplashCanvas"); }

}  // namespace contrail::content
