/*
 * Sets named bools on two animators in one world and checks what they read back and which log
 * lines they cause. The log is shared, so its lines show the order of changes across both objects.
 */
#include "platform/render/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "support/log_capture.h"

namespace contrail::testing {
namespace {

TEST(AnimatorTest, SetsAndReadsNamedBoolsAndReportsEachChange) {
  LogCapture logged;
  World world;
  Animator& doors = world.CreateObject("Doors").AddComponent<Animator>();
  Animator& walker = world.CreateObject("Passenger").AddComponent<Animator>();

  EXPECT_FALSE(doors.GetBool("open")) << "never set";
  // An unset bool already reads as false, so this reports nothing and the log starts with the
  // change to true.
  doors.SetBool("open", false);  // no change
  doors.SetBool("open", true);
  doors.SetBool("open", true);  // no change
  walker.SetBool("Walk", true);
  EXPECT_TRUE(doors.GetBool("open"));
  EXPECT_FALSE(doors.GetBool("Open")) << "names are exact";
  EXPECT_FALSE(doors.GetBool("Walk")) << "each animator has its own";
  doors.SetBool("open", false);
  EXPECT_FALSE(doors.GetBool("open"));

  EXPECT_EQ(logged.lines(),
            (std::vector<std::string>{"anim: Doors open = true", "anim: Passenger Walk = true",
                                      "anim: Doors open = false"}));
}

}  // namespace
}  // namespace contrail::testing
