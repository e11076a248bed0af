/*
 * Plays short scenarios from strings and compares the printed lines, down to the frame number in
 * front of them, with the expected ones. Most of them boot Hangar, a scene added for these tests,
 * whose components log what they see, so that a command's effect on the game can be read in the
 * same output. The last tests start the built program through the shell instead and look at its
 * exit status: 1 for a run that failed, 2 for a command line that makes no sense.
 */
#include "app/scenario_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario_play.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/storage/float_text.h"
#include "platform/storage/temp_folder.h"
#include "platform/ui/widgets.h"

namespace contrail {
namespace {
namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

// Logs "beacon N" on every 20th frame step.
class Beacon : public Component {
 public:
  // Counts its own steps, not the runner's frames, so the first line comes on the 20th frame after
  // the scene is built.
  void OnFrame() override {
    if (++frames_ % 20 == 0) log::Info("beacon " + std::to_string(frames_ / 20));
  }

 private:
  int frames_ = 0;
};

// Logs the input edges and stick moves it sees.
class InputProbe : public Component {
 public:
  // The order of these checks is the order of the lines within one frame, which the expected
  // output relies on: FireBool, then Escape, then the stick.
  void OnFrame() override {
    const Input& input = engine().input;
    for (const char* button : {"FireBool", "ChaseBool"}) {
      if (input.GetButtonDown(button)) log::Info(std::string(button) + " down");
      if (input.GetButtonUp(button)) log::Info(std::string(button) + " up");
    }
    if (input.GetKeyDown("Escape")) log::Info("Escape down");
    if (input.GetKeyUp("Escape")) log::Info("Escape up");
    if (input.stick() != stick_) {
      stick_ = input.stick();
      log::Info("stick " + FloatText(stick_.x) + " " + FloatText(stick_.y));
    }
  }

 private:
  glm::vec2 stick_{0, 0};
};

// Hud
//   Title (text)  Boost (image)  Fire (button)  Fire (not interactable)
//   Hidden (inactive)
//     Fire (button)
//   Exit (button: quits)
void BuildHangar(World& world) {
  // Logged while the scene is being built, so each boot records the date and server in force at
  // that moment. A "?" would mean that the setting is unknown.
  const Date today = engine().calendar.Today();
  log::Info("today " + std::to_string(today.year) + "-" + std::to_string(today.month) + "-" +
            std::to_string(today.day) + ", content from \"" +
            engine().settings.Get("content_server").value_or("?") + "\"");
  SceneObject& hud = world.CreateObject("Hud");
  hud.AddComponent<Beacon>();
  hud.AddComponent<InputProbe>();
  world.CreateObject("Title", &hud).AddComponent<TextLabel>().text = "Ready  to fly";
  world.CreateObject("Boost", &hud).AddComponent<Image>().fillAmount = 1.7f;
  // Three objects share the name Fire, and the order of creation gives them their numbers: 0 can
  // be pressed, 1 is not interactable, 2 sits under an inactive parent. "show active Fire 2" finds
  // the hidden one and says false, while "click Fire 2" does not count it and reports no such
  // button.
  Button& fire = world.CreateObject("Fire", &hud).AddComponent<Button>();
  fire.onClick.AddListener([] { log::Info("Fire clicked"); });
  fire.onPointerDown.AddListener([] { log::Info("Fire held"); });
  fire.onPointerUp.AddListener([] { log::Info("Fire let go"); });
  world.CreateObject("Fire", &hud).AddComponent<Button>().interactable = false;
  SceneObject& hidden = world.CreateObject("Hidden", &hud);
  world.CreateObject("Fire", &hidden).AddComponent<Button>();
  hidden.SetActive(false);
  world.CreateObject("Exit", &hud).AddComponent<Button>().onClick.AddListener([] {
    engine().Quit();
  });
}

RunnerOptions WithHangar(RunnerOptions options = {}) {
  options.extraContent = [](Engine& e) { e.world.scenes.Register("Hangar", 9, BuildHangar); };
  return options;
}

// A test with options of its own has to start them from WithHangar(), or "boot Hangar" finds no
// such scene.
Played Play(const std::string& scenario, const RunnerOptions& options = WithHangar()) {
  return PlayScenario(scenario, options);
}

TEST(ScenarioRunner, PlaysAScenarioAndPrintsEveryLineWithItsFrame) {
  const Played run = Play(R"(# A pilot's first visit to the hangar.
pref Old int 1
device fresh
show prefs

pref Pilot text Ace  Rider   # blanks inside kept, comment and trailing blanks dropped
pref Coins int -250
pref Volume float 0.3
pref Gone int 7
unpref Gone
show prefs
date 2024-02-29
boot Hangar
show scene
frames 3
show time
show active Hidden
show active Fire 2
show text Title
show fill Boost
show tree
click Fire
down Fire
up Fire
tap FireBool
key Escape
stick 2 -0.5
frames 2
frames 20
until beacon
until beacon 3 1
show time
)");
  // Old is gone with "device fresh", so the first "show prefs" prints nothing; the second lists by
  // name, not in the order set. A frame is 1/60 s, so 3 frames make 0.05. The tap goes down in
  // frame 4 and up in frame 5, and the stick's 2 arrives as 1. The frames commands reach 25, past
  // beacon 1; "until beacon" then waits for a new line at 40, and "until beacon 3 1" for one at
  // 60, 1/3 s later and within its limit of 1 s.
  EXPECT_EQ(run.output, R"(0 pref: Coins = -250
0 pref: Pilot = "Ace  Rider"
0 pref: Volume = 0.3
0 scene: Hangar 9
0 log: today 2024-2-29, content from ""
0 scene: Hangar 9
3 time: scale=1 game=0.05 real=0.05
3 active: Hidden = false
3 active: Fire = false
3 text: Title = "Ready  to fly"
3 fill: Boost = 1.7
3 tree: Hud
3 tree:   Title
3 tree:   Boost
3 tree:   Fire
3 tree:   Fire
3 tree:   Hidden (inactive)
3 tree:     Fire (inactive)
3 tree:   Exit
3 log: Fire clicked
3 log: Fire held
3 log: Fire let go
4 log: FireBool down
4 log: Escape down
4 log: stick 1 -0.5
5 log: FireBool up
5 log: Escape up
20 log: beacon 1
40 log: beacon 2
60 log: beacon 3
60 time: scale=1 game=1 real=1
ok: 30 commands, 60 frames
)");
  EXPECT_EQ(run.status, 0);
}

TEST(ScenarioRunner, EachBadLineEndsTheRunWithItsReason) {
  // Blank and comment lines count for the line number, though not as commands. Several numbers lie
  // one past a bound: 2147483648 does not fit a 32-bit int nor 9223372036854775808 a 64-bit one,
  // so both are bad numbers, while 60000001 is read and then refused as too many frames.
  const struct {
    const char* scenario;
    const char* lastLine;
  } cases[] = {
      {"# first\n\nfly away\n", R"(fail: line 3: unknown command "fly")"},
      {"frames\n", "fail: line 1: usage: frames N"},
      {"restart now\n", "fail: line 1: usage: restart"},
      {"pref Coins int\n", "fail: line 1: usage: pref KEY int|float|text VALUE"},
      {"show\n",
       "fail: line 1: usage: show prefs|text|fill|picture|active|pose|rect|scene|time|tree|datadir"},
      {"device old\n", "fail: line 1: usage: device fresh"},
      {"frames 1.5\n", R"(fail: line 1: bad number "1.5")"},
      {"frames -1\n", R"(fail: line 1: bad number "-1")"},
      {"frames 60000001\n", "fail: line 1: frames 60000001 is more than 60000000"},
      {"frames 9223372036854775808\n", R"(fail: line 1: bad number "9223372036854775808")"},
      {"pref Coins int 2147483648\n", R"(fail: line 1: bad number "2147483648")"},
      {"pref Volume float nan\n", R"(fail: line 1: bad number "nan")"},
      {"pref Volume float 0.5x\n", R"(fail: line 1: bad number "0.5x")"},
      {"pref Coins bool 1\n", R"(fail: line 1: unknown kind "bool" (int, float or text))"},
      {"wait 1e7\n", R"(fail: line 1: bad number "1e7")"},
      {"stick 0 left\n", R"(fail: line 1: bad number "left")"},
      {"date 2023-02-29\n", R"(fail: line 1: bad date "2023-02-29")"},
      {"date 2024-13-01\n", R"(fail: line 1: bad date "2024-13-01")"},
      {"date 2024-6-1\n", R"(fail: line 1: bad date "2024-6-1")"},
      {"boot Hangar\nclick Missing\n", "fail: line 2: no button Missing"},
      {"boot Hangar\nclick Fire 2\n", "fail: line 2: no button Fire"},  // the third is hidden
      {"boot Hangar\nclick Fire 1\n", "fail: line 2: button Fire is not pressable"},
      {"click Fire\n", "fail: line 1: no button Fire"},  // nothing booted yet
      {"until never 0.5\n", R"(fail: line 1: until "never" timed out after 0.5 s)"},
      {"boot Nowhere\n", R"(fail: line 1: unknown scene "Nowhere")"},
      {"setting volume 11\n", R"(fail: line 1: unknown setting "volume")"},
      {"show text Nobody\n", "fail: line 1: no object Nobody with a text label"},
      {"boot Hangar\nshow fill Title\n", "fail: line 2: no object Title with an image"},
      {"boot Hangar\nshow active Fire 3\n", "fail: line 2: no object Fire"},
  };
  for (const auto& c : cases) {
    const Played run = Play(c.scenario);
    EXPECT_EQ(run.status, 1) << c.scenario;
    // Calling back() on an empty list is undefined, so the loop stops here if a run printed
    // nothing.
    ASSERT_FALSE(run.lines.empty()) << c.scenario;
    EXPECT_EQ(run.lines.back(), c.lastLine) << c.scenario;
  }
}

TEST(ScenarioRunner, UntilWatchesOnlyLinesAfterItStartsAndStopsAtTheLimit) {
  // The boot has already printed "scene: Hangar 9"; were that line to count, the wait would end at
  // once.
  const Played run = Play("boot Hangar\nuntil Hangar 0.1\n");
  EXPECT_THAT(run.lines, ElementsAre("0 scene: Hangar 9", HasSubstr("log: today"),
                                     R"(fail: line 2: until "Hangar" timed out after 0.1 s)"));
  // A number alone is the text, not a limit.
  EXPECT_EQ(Play("boot Hangar\nuntil 2\n").lines.back(), "ok: 2 commands, 40 frames");
}

TEST(ScenarioRunner, AQuitFromTheGameEndsTheRunThere) {
  // The quit takes effect at the click, so the last two lines are not played: "fly away" causes no
  // failure, and three commands are counted.
  const Played run = Play("boot Hangar\nframes 2\nclick Exit\nframes 5\nfly away\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.lines, ElementsAre(HasSubstr("scene: Hangar 9"), HasSubstr("log: today"),
                                     "2 quit", "ok: 3 commands, 2 frames"));
}

TEST(ScenarioRunner, RestartKeepsTheDeviceAndCountsFramesOn) {
  const TempFolder served("contrail-runner-served");
  const Played run =
      Play("pref Pilot text Ace\ndate 2030-01-31\nserve " + served.path().string() +
           "\nboot Hangar\nframes 2\nrestart\nshow scene\nshow prefs\nboot Hangar\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.lines, Contains("2 scene: Splash 0"));
  EXPECT_THAT(run.lines, Contains(R"(2 pref: Pilot = "Ace")"));
  // The date and the served address outlive the program.
  const auto today =
      MatchesRegex(R"([0-9]+ log: today 2030-1-31, content from "http://127\.0\.0\.1:[0-9]+/")");
  // The two boots happen at frames 0 and 2, so the number in front is cut off before the lines are
  // compared. Equal lines then mean the same date and the same port.
  std::vector<std::string> todays;
  for (const std::string& line : run.lines)
    if (::testing::Value(line, today)) todays.push_back(line.substr(line.find(' ')));
  ASSERT_EQ(todays.size(), 2u) << run.output;
  EXPECT_EQ(todays[0], todays[1]);
  EXPECT_EQ(run.lines.back(), "ok: 9 commands, 2 frames");
}

// Takes everything after the nine characters of "datadir: ", so a path with blanks stays whole;
// empty when no line has it.
std::string DataFolderOf(const Played& run) {
  for (const std::string& line : run.lines)
    if (const auto at = line.find("datadir: "); at != std::string::npos) return line.substr(at + 9);
  return {};
}

TEST(ScenarioRunner, ATemporaryDataFolderGoesAwayAndAGivenOneIsKept) {
  const Played temporary = Play("show datadir\npref Coins int 5\n");
  const fs::path used = DataFolderOf(temporary);
  // An empty path does not exist either, so without this check the next one would pass having
  // tested nothing.
  ASSERT_FALSE(used.empty()) << temporary.output;
  EXPECT_FALSE(fs::exists(used));

  const TempFolder scratch("contrail-runner-kept");
  const fs::path kept = scratch.path() / "kept";  // not made yet: the run makes it
  RunnerOptions options = WithHangar();
  options.dataFolder = kept;
  options.settings = {"app_id=runner-test"};
  EXPECT_EQ(DataFolderOf(Play("show datadir\npref Coins int 5\n", options)), kept.string());
  // Coins comes from the run before, through the folder alone. After "device fresh" the second
  // "show prefs" has nothing to print, which leaves two lines, and the folder itself must outlast
  // the emptying.
  const Played again = Play("show prefs\ndevice fresh\nshow prefs\n", options);
  EXPECT_THAT(again.lines, ElementsAre("0 pref: Coins = 5", "ok: 3 commands, 0 frames"));
  EXPECT_TRUE(fs::is_directory(kept));
}

TEST(ScenarioRunner, ABadStartingSettingFailsBeforeAnyLine) {
  RunnerOptions options = WithHangar();
  options.settings = {"volume=11"};
  const Played run = Play("boot Hangar\n", options);
  EXPECT_EQ(run.status, 1);
  // No line number here, as no scenario line had been reached.
  EXPECT_EQ(run.lines.back(), R"(fail: cannot start the game: bad setting "volume=11")");
}

// The shell splits the command, so the program and output paths are quoted here, and callers quote
// the paths inside `arguments`. `environment` is put directly in front and has to end in a blank.
// Errors go to the same file as normal output, and each run replaces what the last one wrote.
// Gives -1, which no test expects, when there is no normal exit status.
int RunBinary(const std::string& arguments, const fs::path& output,
              const std::string& environment = "") {
  const std::string command =
      environment + "'" + CONTRAIL_BINARY + "' " + arguments + " >'" + output.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ContrailBinary, ExitsWithTheScenarioStatusOrTwoOnMisuse) {
  const TempFolder temp("contrail-binary-test");
  const fs::path& folder = temp.path();
  std::ofstream(folder / "bad.scenario") << "boot\nfly away\n";
  const fs::path output = folder / "out.txt";

  EXPECT_EQ(RunBinary("scenario '" + (folder / "bad.scenario").string() + "'", output), 1);
  std::ifstream printed(output);
  std::string line, last;
  while (std::getline(printed, line)) last = line;
  EXPECT_EQ(last, R"(fail: line 2: unknown command "fly")");

  // A missing file name and an unknown setting are misuse, 2; a well-formed command whose scenario
  // file does not exist is a failed run, 1.
  EXPECT_EQ(RunBinary("scenario", output), 2);
  EXPECT_EQ(RunBinary("--set nonsense=1 scenario -", output), 2);
  EXPECT_EQ(RunBinary("scenario '" + (folder / "missing").string() + "'", output), 1);
}

// Keeps line ends and blanks, so comparing the whole text also proves that nothing else was
// printed.
std::string Printed(const fs::path& output) {
  std::ifstream in(output);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ContrailBinary, SaysItsVersionAndWithoutItsDataStopsWithOneLine) {
  const TempFolder temp("contrail-binary-test");
  const fs::path output = temp.path() / "out.txt";
  EXPECT_EQ(RunBinary("--version", output), 0);
  EXPECT_THAT(Printed(output), ::testing::MatchesRegex("contrail [0-9]+\\.[0-9]+\\.[0-9]+ "
                                                       "\\(commit [^,]+, [^,]+, [^)]+\\)\n"));

  const std::string missing = (temp.path() / "no-data").string();
  EXPECT_EQ(RunBinary("demo", output, "CONTRAIL_ASSET_DIR='" + missing + "' "), 1);
  EXPECT_EQ(Printed(output), "error: CONTRAIL_ASSET_DIR names no folder: " + missing + "\n");
}

TEST(ContrailBinary, WindowOptionsAreCheckedBeforeAnyWindowOpens) {
  const TempFolder temp("contrail-binary-test");
  const fs::path output = temp.path() / "out.txt";
  // A limit that is no number or below zero, a frame count of zero or with a stray letter, an
  // option given to the wrong command, and one with nothing after it.
  for (const char* misuse : {"--after soon play", "--after -1 play", "--frames 0 play",
                             "--frames 2.5x play", "--scenario x.scenario demo", "--screenshot"})
    EXPECT_EQ(RunBinary(misuse, output), 2) << misuse;
}

}  // namespace
}  // namespace contrail
