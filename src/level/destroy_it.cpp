/*
 * Schedules the object's removal through the world's delayed Destroy.
 */
#include "level/destroy_it.h"

#include "platform/core/world.h"

namespace contrail {

void DestroyIt::OnFirstFrame() { world().Destroy(object(), 1.0); }

}  // namespace contrail
