// "Invert controls" on the pause panel of the shipped level, by keys: the
// stick key that noses the plane down noses it up once the choice is made.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/scenario_play.h"

namespace contrail::testing {
namespace {

// The nose's pitch in degrees after Up has been held a second.
float PitchAfterPushing(bool invert) {
  std::ostringstream scenario;
  scenario << "device fresh\nlevels open 1\n"
           << "boot\nuntil scene: Menu 1 15\nframes 1\n"
           << "key Return\nframes 2\nkey Return\nframes 2\nkey Return\nframes 2\n"
           << "key Tab\nframes 2\nkey Return\nuntil scene: GamePlay 2 5\nwait 1\n"
           << "key Return\nframes 2\n";  // the first task read: time runs
  if (invert)  // pause, Tab to "Invert controls" past Resume, Restart and Main menu, back
    scenario << "key Escape\nframes 2\nkey Tab\nframes 2\nkey Tab\nframes 2\nkey Tab\nframes 2\n"
             << "key Return\nframes 2\nkey Escape\nframes 2\n";
  scenario << "keydown Up\nwait 1\nkeyup Up\nshow pose Trainer\n";
  std::istringstream in(scenario.str());
  const Played run = Play(in);
  EXPECT_EQ(run.status, 0) << run.lines.back();
  const std::vector<std::string> poses = Matching(run.lines, "pose: Trainer = ");
  if (poses.empty()) return 0;
  std::istringstream pose(poses.front().substr(std::string("pose: Trainer = ").size()));
  float x, y, z, pitch;
  pose >> x >> y >> z >> pitch;
  return pitch;
}

TEST(InvertControls, ThePausePanelsChoiceTurnsThePitchOfTheKeysOver) {
  EXPECT_LT(PitchAfterPushing(false), -5.0f) << "Up pushes the nose down";
  EXPECT_GT(PitchAfterPushing(true), 5.0f) << "inverted, Up pulls it up";
}

}  // namespace
}  // namespace contrail::testing
