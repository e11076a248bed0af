#include "content/flight_range_parts.h"
#include "content/scenes.h"
#include "platform/core/world.h"

namespace contrail::content {

// The player flies along +z at 300 m; the drone crosses 1.5 km ahead, slower, beyond
// the gun's reach until the chase assist closes in.
void BuildFlightRange(World& world) {
  AddGround(world);
  AddFlightHud(world);
  AddChaseCamera(world, AddPlayerPlane(world, {0.0f, 300.0f, 0.0f}));
  AddTargetDrone(world, "EnemyPlane", {-200.0f, 320.0f, 1500.0f}, 60.0f, 25.0f);
}

}  // namespace contrail::content
