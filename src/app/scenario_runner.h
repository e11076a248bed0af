#pragma once
// The headless scenario runner: plays the game from a script of commands at
// 60 frames per second of real time and prints what the game reports (see
// docs/scenario.md).
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace contrail {

class Engine;

struct RunnerOptions {
  // Kept after the run and used as it is; without it each run gets a new
  // temporary folder, removed at the end.
  std::optional<std::filesystem::path> dataFolder;
  // "NAME=VALUE" settings applied to every engine the run starts.
  std::vector<std::string> settings;
  // Relative folders named in the scenario (serve) are found from here.
  std::filesystem::path baseFolder = ".";
  // Called on every engine after the game's content is installed.
  std::function<void(Engine&)> extraContent;
  // Runs one frame of an engine's world, `dtReal` seconds long: the window's,
  // so that a scenario can be watched. Without it frames run headless.
  std::function<void(Engine&, double dtReal)> runFrame;
  // Called before each engine ends (a restart, the end of the run).
  std::function<void(Engine&)> beforeEngineEnds;
};

// 0 when every command ran, 1 when a line failed.
int RunScenario(std::istream& in, std::ostream& out, const RunnerOptions& options);

}  // namespace contrail
