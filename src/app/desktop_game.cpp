#include "app/desktop_game.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "app/flight_keeper.h"
#include "content/content.h"
#include "platform/core/log.h"
#include "platform/core/repeated_lines.h"
#include "platform/engine.h"
#include "platform/math/random.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/data_folder_lock.h"

namespace contrail {
namespace {

// Every line goes to the log file, a line repeated every step once with its
// count; errors also to standard error, so a failed start is seen in the
// terminal that started it. A log that cannot be opened was reported on
// standard error; the game plays without it.
class LogFile {
 public:
  explicit LogFile(std::optional<OutputFile> file) : file_(std::move(file)) {
    previous_ = log::SetSink([this](std::string_view channel, std::string_view text) {
      repeats_.Add(std::string(channel) + ": " + std::string(text));
      if (channel == "error") std::cerr << channel << ": " << text << '\n';
    });
  }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile() { log::SetSink(std::move(previous_)); }

 private:
  std::optional<OutputFile> file_;
  // Destroyed before file_, writing what it still holds.
  RepeatedLines repeats_{[this](std::string_view line) {
    if (file_ && !file_->Write(std::string(line) + "\n")) file_.reset();
  }};
  log::Sink previous_;
};

// On standard error and, since a game started from a menu has no terminal,
// in a box on the screen.
int StartFailed(const std::string& line) {
  std::cerr << "error: " << line << '\n';
  frontend::ShowStartFailure(line);
  return 1;
}

}  // namespace

int RunDesktopGame(const DesktopGameOptions& options) {
  DataFolderChoice choice =
      options.dataFolder ? DataFolderChoice{options.dataFolder, ""} : DefaultDataFolder();
  if (!choice.folder) return StartFailed(choice.error);
  const std::filesystem::path& folder = *choice.folder;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error)
    return StartFailed("cannot make the data folder " + folder.string() + ": " + error.message());
  // Taken before the log is opened: a second program would empty the log of
  // the first.
  std::optional<DataFolderLock> lock;
  try {
    lock.emplace(folder);
  } catch (const DataFolderBusy& busy) {
    return StartFailed(busy.what());
  }
  LogFile logFile(DataFolder(folder).Rewrite("contrail.log"));
  random::Seed(random::kStartSeed);
  Engine engine(EngineOptions{folder, AddressOpener::Mode::Launch, std::move(lock)});
  for (const std::string& setting : options.settings) engine.settings.Apply(setting);
  app::FlightKeeper flights(engine, folder / "replays", options.settings);
  frontend::DesktopOptions window = options.window;
  window.beforeWorldFrame = [&](Engine&, double dt) { flights.BeforeFrame(dt); };
  window.afterWorldFrame = [&](Engine&) { flights.AfterFrame(); };
  content::Install(engine);
  const bool booted =
      options.scene ? engine.world.BootScene(*options.scene) : engine.world.BootScene(0);
  if (!booted) {
    log::Error("no scene " + options.scene.value_or("0"));
    return 1;
  }
  return frontend::RunDesktop(engine, window);
}

}  // namespace contrail
