/*
 * Hands over its own object once, on the first frame, skipping a minimap or compass left unset.
 */
#include "level/mini_map_current_car_target.h"

#include "platform/core/scene_object.h"
#include "platform/kits/minimap.h"

namespace contrail {

void MiniMapCurrentCarTarget::OnFirstFrame() {
  currentCar = object();
  if (miniMap) miniMap->target = currentCar;
  if (compass) compass->target = currentCar;
}

}  // namespace contrail
