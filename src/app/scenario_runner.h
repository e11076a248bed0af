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
  // `serve` serves folders inside baseFolder or the system's temporary
  // folder, and inside these.
  std::vector<std::filesystem::path> serveRoots;
  // Called on every engine after the game's content is installed.
  std::function<void(Engine&)> extraContent;
  // Runs one frame of an engine's world, `dtReal` seconds long: the window's,
  // so that a scenario can be watched. Without it frames run headless.
  std::function<void(Engine&, double dtReal)> runFrame;
  // Called before each engine ends (a restart, the end of the run).
  std::function<void(Engine&)> beforeEngineEnds;
};

// 0 when every command ran and every save succeeded, 1 otherwise. Each output
// line is flushed as it is written.
int RunScenario(std::istream& in, std::ostream& out, const RunnerOptions& options);

}  // namespace contrail
