/*
 * Turns argv into a CommandLine and reports through a Parsed value whether to run, show the help
 * or version, or stop on an error. Parse makes one pass over the arguments, writing options into
 * the caller's line as it meets them and setting the remaining words aside; those words choose the
 * command once the pass is over. A return other than Run can leave the line partly filled.
 * NeedsWindow reads the command and flags that Parse stored, so it belongs after a successful
 * Parse.
 */
#include "app/command_line.h"

#include <cstdlib>
#include <exception>
#include <ostream>
#include <vector>

#include "frontend/desktop.h"
#include "platform/services/settings.h"

namespace contrail::app {
namespace {

constexpr std::string_view kUsage =
    "usage: contrail [OPTIONS] [play | demo | scenario FILE | autoplay | replay FILE]\n"
    "  (no command)      play in a window when a display is present,\n"
    "                    else the autoplay\n"
    "  play              play in a window\n"
    "  demo              play the headless demo scenario\n"
    "  scenario FILE     play a scenario headless (FILE - reads standard input)\n"
    "  autoplay          the game plays itself from the menu through every level\n"
    "                    (headless; exit status 0 when every level was completed)\n"
    "  replay FILE       play a replay headless and check it against its\n"
    "                    checkpoints (0 identical, 1 diverged, 2 unreadable)\n"
    "options:\n"
    "  --data-dir DIR    use DIR as the data folder and keep it (scenarios\n"
    "                    otherwise get a temporary one; the window the\n"
    "                    player's data folder)\n"
    "  --set NAME=VALUE  change a setting; repeatable\n"
    "  --scene NAME      play: start in scene NAME\n"
    "  --screenshot FILE play: write a PNG of the window, then end\n"
    "  --after SECONDS   play: game time before the screenshot (default 1)\n"
    "  --frames N        play: end after N frames and print the frame times\n"
    "  --no-vsync        play: do not wait for the display between frames\n"
    "  --scenario FILE   play a scenario in a window, to watch it\n"
    "  --levels A-B      autoplay: play levels A to B (A alone: just A); a\n"
    "                    locked A plays the levels before it first\n"
    "  --seed N          autoplay: varies the planes and paint schemes chosen\n"
    "  --record DIR      autoplay: write each level's replay into DIR\n"
    "  --window          autoplay, replay: in a window, to watch\n"
    "  --repeat N        autoplay: N runs in one process, seeds N, N+1, ...\n"
    "  --serve-root DIR  let serve hand out folders inside DIR too; repeatable\n"
    "                    (otherwise only the scenario's folder and the\n"
    "                    temporary folder)\n"
    "  --version         show the version and the build it came from\n"
    "  --help            show this text\n";

// Accepts a number of zero or more that fills the whole text: for "12x" stod uses 2 of 3
// characters, so it is refused. The value may be written even when the result is false, so callers
// must give up on false and not read it.
bool ParseNumber(std::string_view text, double& value) {
  try {
    std::size_t used = 0;
    value = std::stod(std::string(text), &used);
    return used == text.size() && value >= 0;
  } catch (const std::exception&) {
    // stod throws on text that is no number, the empty text included, and on one out of range;
    // both become a plain refusal.
    return false;
  }
}

// "A-B" or "A": whole numbers, A <= B.
bool ParseLevels(std::string_view text, int& first, int& last) {
  // Without a dash, substr(0, npos) is the whole text, so "3" gives 3 to 3. "-3" leaves an empty
  // first half and "3--5" a negative second one, and ParseNumber refuses both.
  const std::size_t dash = text.find('-');
  double a = 0;
  double b = 0;
  if (!ParseNumber(text.substr(0, dash), a)) return false;
  if (dash == std::string_view::npos)
    b = a;
  else if (!ParseNumber(text.substr(dash + 1), b))
    return false;
  // The casts drop fractions, so "1.5" differs from its cast and is refused. As a <= b, the limit
  // of 1000 on b holds for a too. The outputs are set only after this check, so a refused range
  // leaves the caller's levels as they were.
  if (a != static_cast<int>(a) || b != static_cast<int>(b) || a > b || b > 1000) return false;
  first = static_cast<int>(a);
  last = static_cast<int>(b);
  return true;
}

}  // namespace

// Arguments are handled strictly left to right and the first one that decides the outcome wins:
// "--help --bogus" shows the help, "--bogus --help" is a usage error.
Parsed Parse(int argc, char** argv, CommandLine& line) {
  std::vector<std::string_view> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option that needs a value but comes last matches none of its branches and falls through
    // to the "--" test, which makes it a usage error. The value itself is taken as it stands, even
    // when it begins with dashes.
    const bool hasValue = i + 1 < argc;
    if (arg == "--help" || arg == "-h") return Parsed::Help;
    if (arg == "--version") return Parsed::Version;
    if (arg == "--data-dir" && hasValue) {
      line.options.dataFolder = argv[++i];
    } else if (arg == "--serve-root" && hasValue) {
      line.options.serveRoots.emplace_back(argv[++i]);
    } else if (arg == "--set" && hasValue) {
      // Checked here so a misspelt name stops the program before it starts.
      if (!Settings().Apply(argv[i + 1])) return Parsed::BadSetting;
      // The check above read argv[i + 1] without moving on; the index advances only here, so the
      // value is not taken for an argument of its own.
      line.options.settings.emplace_back(argv[++i]);
    } else if (arg == "--scene" && hasValue) {
      line.desktop.scene = argv[++i];
    } else if (arg == "--screenshot" && hasValue) {
      line.desktop.window.screenshot = argv[++i];
    } else if (arg == "--after" && hasValue) {
      if (!ParseNumber(argv[++i], line.desktop.window.screenshotAfter)) return Parsed::UsageError;
    } else if (arg == "--frames" && hasValue) {
      double frames = 0;
      if (!ParseNumber(argv[++i], frames) || frames < 1 || frames > 1e7) return Parsed::UsageError;
      // The limit of 1e7 keeps the cast within int. A fraction is dropped, so 2.9 measures 2
      // frames, whereas --repeat refuses one.
      line.desktop.window.measureFrames = static_cast<int>(frames);
    } else if (arg == "--scenario" && hasValue) {
      // Chooses the command during the pass, unlike the plain words, which is why any plain word
      // beside it is refused below.
      line.command = Command::WatchScenario;
      line.scenarioFile = argv[++i];
    } else if (arg == "--levels" && hasValue) {
      if (!ParseLevels(argv[++i], line.autoplay.firstLevel, line.autoplay.lastLevel))
        return Parsed::UsageError;
    } else if (arg == "--seed" && hasValue) {
      double seed = 0;
      // The round trip through 32 bits refuses fractions: 1.5 becomes 1 and no longer matches.
      if (!ParseNumber(argv[++i], seed) || seed != static_cast<std::uint32_t>(seed))
        return Parsed::UsageError;
      line.autoplay.seed = static_cast<std::uint32_t>(seed);
    } else if (arg == "--record" && hasValue) {
      line.autoplay.recordFolder = argv[++i];
    } else if (arg == "--repeat" && hasValue) {
      double runs = 0;
      if (!ParseNumber(argv[++i], runs) || runs < 1 || runs > 10000 ||
          runs != static_cast<int>(runs))
        return Parsed::UsageError;
      line.repeat = static_cast<int>(runs);
    } else if (arg == "--window") {
      line.window = true;
    } else if (arg == "--no-vsync") {
      line.desktop.window.vsync = false;
    } else if (arg.starts_with("--")) {
      return Parsed::UsageError;
    } else {
      // Words with a single dash land here too, which lets "scenario -" name standard input.
      positional.push_back(arg);
    }
  }
  // With no plain words the command stays as it was: the caller's initial value, or WatchScenario
  // if --scenario was given.
  if (positional.empty()) return Parsed::Run;
  if (line.command == Command::WatchScenario) return Parsed::UsageError;
  if (positional.size() == 1 && positional[0] == "play") {
    line.command = Command::Play;
    return Parsed::Run;
  }
  if (positional.size() == 1 && positional[0] == "demo") {
    line.command = Command::Demo;
    return Parsed::Run;
  }
  if (positional.size() == 1 && positional[0] == "autoplay") {
    line.command = Command::Autoplay;
    return Parsed::Run;
  }
  // The word count is part of each match, so "scenario" without a file, or "play" with an extra
  // word, reaches the usage error at the end.
  if (positional.size() == 2 && positional[0] == "scenario") {
    line.command = Command::Scenario;
    line.scenarioFile = std::string(positional[1]);
    return Parsed::Run;
  }
  if (positional.size() == 2 && positional[0] == "replay") {
    line.command = Command::Replay;
    line.replayFile = std::string(positional[1]);
    return Parsed::Run;
  }
  return Parsed::UsageError;
}

void PrintUsage(std::ostream& out) { out << kUsage; }

// The window flag counts only for autoplay and replay. Parse accepts --window with other commands,
// but it does not change the answer for them.
bool NeedsWindow(const CommandLine& line) {
  switch (line.command) {
    case Command::Play:
    case Command::WatchScenario:
      return true;
    case Command::Autoplay:
    case Command::Replay:
      return line.window;
    case Command::Default:
      // The one case that depends on the machine and not on the arguments: the answer follows
      // whether a display is available when this is called.
      return frontend::DisplayAvailable();
    case Command::Demo:
    case Command::Scenario:
      return false;
  }
  // Reached only if command holds a value that no case names.
  return false;
}

}  // namespace contrail::app
