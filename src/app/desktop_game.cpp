#include "app/desktop_game.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <system_error>

#include "content/content.h"
#include "platform/core/log.h"
#include "platform/core/repeated_lines.h"
#include "platform/engine.h"
#include "platform/storage/data_folder.h"

namespace contrail {
namespace {

// Every line goes to the log file, a line repeated every step once with its
// count; errors also to standard error, at once, so a failed start is seen in
// the terminal that started it.
class LogFile {
 public:
  explicit LogFile(const std::filesystem::path& file) : out_(file, std::ios::trunc) {
    if (!out_) std::cerr << "error: cannot write the log " << file.string() << '\n';
    previous_ = log::SetSink([this](std::string_view channel, std::string_view text) {
      repeats_.Add(std::string(channel) + ": " + std::string(text));
      if (channel == "error") std::cerr << channel << ": " << text << '\n';
    });
  }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile() { log::SetSink(std::move(previous_)); }

 private:
  std::ofstream out_;
  // Destroyed before out_, writing what it still holds.
  RepeatedLines repeats_{[this](std::string_view line) {
    if (out_) out_ << line << '\n' << std::flush;
  }};
  log::Sink previous_;
};

}  // namespace

int RunDesktopGame(const DesktopGameOptions& options) {
  const std::filesystem::path folder = options.dataFolder.value_or(DefaultDataFolder());
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "error: cannot make the data folder " << folder.string() << ": " << error.message()
              << '\n';
    return 1;
  }
  LogFile logFile(folder / "contrail.log");
  Engine engine(EngineOptions{folder, AddressOpener::Mode::Launch});
  for (const std::string& setting : options.settings) engine.settings.Apply(setting);
  content::Install(engine);
  const bool booted =
      options.scene ? engine.world.BootScene(*options.scene) : engine.world.BootScene(0);
  if (!booted) {
    log::Error("no scene " + options.scene.value_or("0"));
    return 1;
  }
  return frontend::RunDesktop(engine, options.window);
}

}  // namespace contrail
