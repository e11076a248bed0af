/*
 * Checks the map and the compass on a bare World, without the engine fixture. The map reaches its
 * place when a frame runs, while the item list and the heading answer for the state at the time of
 * the call, so the tests change something and read again with no frame between.
 */
#include "platform/kits/minimap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/kit_expect.h"

namespace contrail::testing {
namespace {

using ::testing::ElementsAre;

TEST(MinimapKit, MapHoversOverItsTargetAndListsEnabledItemsOnActiveObjects) {
  World world;
  SceneObject& jet = world.CreateObject("Jet");
  jet.transform().localPosition = {30, 80, -40};
  Minimap& map = world.CreateObject("Map").AddComponent<Minimap>();
  map.target = jet;
  map.height = 500;
  MapItem& shown = jet.AddComponent<MapItem>();
  MapItem& hidden = world.CreateObject("Tower").AddComponent<MapItem>();
  hidden.SetEnabled(false);
  SceneObject& parked = world.CreateObject("Parked");
  parked.AddComponent<MapItem>();
  parked.SetActive(false);

  world.Frame(1.0 / 60);
  // Only x and z come from the target; y is the map's own height, not 80 + 500.
  EXPECT_TRUE(Near(map.transform().position(), {30, 500, -40}));
  EXPECT_THAT(map.VisibleItems(), ElementsAre(&shown));
  hidden.SetEnabled(true);
  EXPECT_THAT(map.VisibleItems(), ElementsAre(&shown, &hidden));
}

TEST(MinimapKit, CompassReadsTheTargetsHeadingClockwiseFromPlusZ) {
  World world;
  SceneObject& jet = world.CreateObject("Jet");
  Compass& compass = world.CreateObject("Compass").AddComponent<Compass>();
  EXPECT_EQ(compass.Heading(), 0.0f);  // no target yet
  compass.target = jet;
  struct Case {
    glm::vec3 euler;
    float heading;
  } cases[] = {{{0, 0, 0}, 0}, {{0, 90, 0}, 90}, {{0, -90, 0}, 270}, {{-30, 135, 20}, 135}};
  // A yaw of -90 reads as 270, and the pitch and roll of the last case leave its 135 as it is.
  for (const Case& c : cases) {
    jet.transform().SetLocalEulerAngles(c.euler);
    EXPECT_NEAR(compass.Heading(), c.heading, 1e-3) << c.euler.y;
  }
}

}  // namespace
}  // namespace contrail::testing
