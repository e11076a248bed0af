/*
 * Feeds controls JSON to ParseControls as text, and to LoadControls through a DataFolder, and
 * checks the ControlSettings that come back. Logged errors are part of what is tested, so a
 * LogCapture is set up before the call and its error lines are counted. The first test carries the
 * settings on into KeyboardControls and GamepadControls and reads the result from Input, which
 * shows that parsed values reach the controls.
 */
#include "platform/services/controls_file.h"

#include <gtest/gtest.h>

#include <string>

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
  // StickUp alone would give y = 1; invertY turns that into -1.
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
    // A new capture for each text, so that the count of one belongs to this text alone.
    testing::LogCapture log;
    const ControlSettings settings = ParseControls(text, "controls.json");
    ASSERT_EQ(log.errors().size(), 1u) << text;
    EXPECT_TRUE(log.HasErrorContaining("controls.json")) << text;
    EXPECT_EQ(settings.keys, ControlSettings::Defaults().keys) << text;
    EXPECT_FALSE(settings.invertY);
    EXPECT_FLOAT_EQ(settings.deadZone, ControlSettings::Defaults().deadZone);
  }
}

// A binding it cannot use is named on a line of its own and skipped; the
// rest of the file still counts.
TEST(ControlsFileTest, AnUnusableBindingIsNamedAndTheRestIsUsed) {
  struct Case {
    std::string binding;
    const char* named;  // in the error line
  };
  // Each binding is spliced in ahead of a good one for J. The key of 20000 letters would break the
  // 200-character bound if it were logged whole, so its expected text has no closing quote.
  const Case cases[] = {
      {R"("Space": "FireBoo")", "\"FireBoo\""},
      {R"("NoSuchKey": "FireBool")", "\"NoSuchKey\""},
      {"\"" + std::string(20000, 'K') + "\": \"FireBool\"", "\"KKKK"},
      {R"("F25": "Brake")", "\"F25\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    testing::LogCapture log;
    const ControlSettings settings =
        ParseControls(R"({"keys": {)" + c.binding + R"(, "J": "Brake"}, "invertY": true})",
                      "controls.json");
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.HasErrorContaining(c.named));
    EXPECT_LT(log.errors().front().size(), 200u) << "a long name is cut short";
    EXPECT_EQ(settings.keys.at("Space"), "FireBool") << "an unknown control unbinds nothing";
    EXPECT_EQ(settings.keys.at("J"), "Brake");
    EXPECT_TRUE(settings.invertY);
  }
}

TEST(ControlsFileTest, TheDeadZoneIsCheckedAsKeptAndAHugeFileIsNotRead) {
  testing::LogCapture log;
  // As a double this is below 1, but floats just under 1 lie about 6e-8 apart, so it rounds to
  // 1.0f. A range check made before the narrowing would let a dead zone of 1 through.
  EXPECT_FLOAT_EQ(ParseControls(R"({"deadZone": 0.9999999999})", "controls.json").deadZone,
                  ControlSettings::Defaults().deadZone);
  EXPECT_EQ(log.errors().size(), 1u);

  TempFolder folder("controls");
  DataFolder data(folder.path());
  // The text is valid JSON and invertY comes first. Finding invertY still false below therefore
  // rules out both a full parse and the use of a cut-off beginning.
  std::string huge = R"({"invertY": true, "keys": {)";
  while (huge.size() <= ControlSettings::kMaxBytes) huge += R"("J": "Brake", )";
  huge += R"("K": "Brake"}})";
  ASSERT_TRUE(data.Write(ControlSettings::kFile, huge));
  testing::LogCapture big;
  EXPECT_FALSE(LoadControls(data).invertY);
  EXPECT_TRUE(big.HasErrorContaining("larger than 65536 bytes"));
}

TEST(ControlsFileTest, IsReadFromTheDataFolderAndMayBeAbsent) {
  TempFolder folder("controls");
  DataFolder data(folder.path());
  testing::LogCapture log;
  EXPECT_EQ(LoadControls(data).keys, ControlSettings::Defaults().keys);
  EXPECT_TRUE(log.errors().empty());  // no file is no fault
  ASSERT_TRUE(data.Write(ControlSettings::kFile, R"({"invertY": true, "mouseFlight": true})"));
  EXPECT_TRUE(LoadControls(data).invertY);
  EXPECT_TRUE(LoadControls(data).mouseFlight);
}

}  // namespace
}  // namespace contrail
