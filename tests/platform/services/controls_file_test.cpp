#include "platform/services/controls_file.h"

#include <gtest/gtest.h>

#include "platform/services/gamepad_controls.h"
#include "platform/services/keyboard_controls.h"
#include "platform/services/input.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/temp_folder.h"
#include "support/log_capture.h"

namespace contrail {
namespace {

TEST(ControlsFileTest, RebindsKeysInvertsPitchAndSetsTheDeadZone) {
  testing::LogCapture log;
  const ControlSettings settings = ParseControls(
      R"({"keys": {"J": "FireBool", "Space": "", "I": "StickUp"}, "invertY": true, "deadZone": 0.3})",
      "controls.json");
  EXPECT_TRUE(log.errors().empty());
  Input input;
  KeyboardControls keys(settings);
  keys.Key(input, "J", true);
  EXPECT_TRUE(input.GetButton("FireBool"));
  keys.Key(input, "J", false);
  keys.Key(input, "Space", true);  // unbound: only the key itself
  EXPECT_FALSE(input.GetButton("FireBool"));
  EXPECT_TRUE(input.GetKey("Space"));
  keys.Key(input, "I", true);  // a new stick key, with pitch inverted
  EXPECT_EQ(input.stick(), glm::vec2(0, -1));
  keys.Key(input, "C", true);  // the defaults not named stay
  EXPECT_TRUE(input.GetButton("ChaseBool"));

  GamepadControls pad(settings.deadZone, settings.invertY);
  pad.Axis(input, PadAxis::LeftY, 0.25f);  // inside the wider dead zone
  EXPECT_EQ(input.stick(), glm::vec2(0));
}

TEST(ControlsFileTest, ABadFileGivesOneErrorLineAndTheDefaults) {
  const char* bad[] = {
      "{not json",
      "[1, 2]",
      R"({"keys": ["J"]})",
      R"({"keys": {"J": 3}})",
      R"({"keys": {"J": "Fire Bool"}})",
      R"({"invertY": "yes"})",
      R"({"deadZone": 1.5})",
      R"({"deadzone": 0.2})",  // misspelt: not silently ignored
  };
  for (const char* text : bad) {
    testing::LogCapture log;
    const ControlSettings settings = ParseControls(text, "controls.json");
    ASSERT_EQ(log.errors().size(), 1u) << text;
    EXPECT_TRUE(log.HasErrorContaining("controls.json")) << text;
    EXPECT_EQ(settings.keys, ControlSettings::Defaults().keys) << text;
    EXPECT_FALSE(settings.invertY);
    EXPECT_FLOAT_EQ(settings.deadZone, ControlSettings::Defaults().deadZone);
  }
}

TEST(ControlsFileTest, IsReadFromTheDataFolderAndMayBeAbsent) {
  TempFolder folder("controls");
  DataFolder data(folder.path());
  testing::LogCapture log;
  EXPECT_EQ(LoadControls(data).keys, ControlSettings::Defaults().keys);
  EXPECT_TRUE(log.errors().empty());  // no file is no fault
  ASSERT_TRUE(data.Write(ControlSettings::kFile, R"({"invertY": true})"));
  EXPECT_TRUE(LoadControls(data).invertY);
}

}  // namespace
}  // namespace contrail
