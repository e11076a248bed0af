/*
 * Owns the device and the program a scenario runs against. The constructor sends the log to
 * Report, prepares a data folder and starts an engine. Restart ends that engine and starts another
 * on the same folder, so the fixed date and the settings are kept in the session and applied
 * again. Report counts errors and checks for the watched text, then Print writes the line with the
 * frame number. The engine must end before the former log sink returns, or its last lines would
 * miss the output.
 */
#include "app/scenario_session.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <system_error>

#include "app/loopback_server.h"
#include "app/scenario_line.h"
#include "content/content.h"
#include "platform/engine.h"
#include "platform/math/random.h"
#include "platform/storage/temp_folder.h"

namespace contrail::scenario {
namespace fs = std::filesystem;

Session::Session(std::ostream& out, const RunnerOptions& options) : out_(out), options_(options) {
  // The sink captures this, so it has to be replaced before the session goes away, on every path.
  previousSink_ = log::SetSink(
      [this](std::string_view channel, std::string_view text) { Report(channel, text); });
  try {
    if (options_.dataFolder) {
      dataFolder_ = *options_.dataFolder;
    } else {
      temporary_ = std::make_unique<TempFolder>("contrail-scenario");
      dataFolder_ = temporary_->path();
    }
    PrepareDataFolder();
    StartProgram();
  } catch (...) {
    // A constructor that throws gets no destructor call, so the engine and the sink are undone by
    // hand here.
    EndProgram();
    log::SetSink(std::move(previousSink_));
    throw;
  }
}

Session::~Session() {
  EndProgram();
  server_.reset();
  log::SetSink(std::move(previousSink_));
}

bool Session::quitRequested() const { return engine_ && engine_->quitRequested(); }

void Session::PrepareDataFolder() {
  fs::create_directories(dataFolder_);
  // A folder that already holds something is used but gets no marker, which later keeps
  // ClearDevice from emptying it.
  if (!fs::is_empty(dataFolder_)) return;
  std::ofstream marker(dataFolder_ / kMarkerFile);
  marker << "This folder was made for the game; \"device fresh\" may empty it.\n";
  if (!marker.flush())
    throw ScenarioError("cannot mark the data folder " + dataFolder_.string() + " as the game's");
}

void Session::StartProgram() {
  // Every program a run starts draws the random numbers a fresh process
  // does, so a scenario plays the same from the command line and inside a
  // test binary that has drawn numbers before.
  random::Seed(random::kStartSeed);
  engine_ = std::make_unique<Engine>(EngineOptions{dataFolder_, AddressOpener::Mode::Report});
  // Frames here are not real time: a download ends in the frame that asks
  // for it, so every run prints the same lines at the same frames.
  engine_->http.limits.finishWithinPoll = true;
  // The run's options go first and the values from SetSetting are replayed after them in order, so
  // the latest value for a name wins. All are in place before the content is installed.
  for (const std::string& setting : options_.settings)
    if (!engine_->settings.Apply(setting)) throw ScenarioError("bad setting \"" + setting + "\"");
  for (const auto& [name, value] : settings_) engine_->settings.Set(name, value);
  if (date_) engine_->calendar.Fix(*date_);
  content::Install(*engine_);
  if (options_.extraContent) options_.extraContent(*engine_);
}

// Does nothing when no engine is left, so the destructor may call it after an earlier call. The
// hook runs while the engine still exists.
void Session::EndProgram() {
  if (engine_ && options_.beforeEngineEnds) options_.beforeEngineEnds(*engine_);
  engine_.reset();
}

void Session::RunFrame() {
  // Counted before the frame runs, so lines reported during the first frame carry the number 1.
  ++frames_;
  if (options_.runFrame)
    options_.runFrame(*engine_, 1.0 / kFramesPerSecond);
  else
    engine_->world.Frame(1.0 / kFramesPerSecond);
  engine_->input.EndFrame();
  // The releases follow EndFrame, which clears the finished frame's edges, so their own edges are
  // left for the next frame to see.
  for (const std::string& key : keyReleases_) PressKey(key, false);
  for (const PadButton button : padReleases_) PressPad(button, false);
  padReleases_.clear();
  for (const std::string& button : buttonReleases_) engine_->input.SetButton(button, false);
  keyReleases_.clear();
  buttonReleases_.clear();
}

void Session::ReleaseKeyAfterNextFrame(std::string key) { keyReleases_.push_back(std::move(key)); }

// Removes every queued release of this key, however often it was tapped since the last frame.
void Session::CancelKeyRelease(std::string_view key) { std::erase(keyReleases_, key); }

void Session::PressKey(std::string_view key, bool down) {
  engine_->keyboard.Key(engine_->input, key, down);
}

void Session::PressPad(PadButton button, bool down) {
  engine_->gamepad.Button(engine_->input, button, down);
}

void Session::ReleaseButtonAfterNextFrame(std::string button) {
  buttonReleases_.push_back(std::move(button));
}

void Session::CancelButtonRelease(std::string_view button) { std::erase(buttonReleases_, button); }

void Session::FixDate(Date date) {
  date_ = date;
  engine_->calendar.Fix(date);
}

bool Session::SetSetting(std::string_view name, std::string value) {
  // A refused setting is not remembered, so a restart does not replay it.
  if (!engine_->settings.Set(name, value)) return false;
  settings_.emplace_back(name, std::move(value));
  return true;
}

void Session::ClearDevice() {
  std::error_code error;
  // symlink_status does not follow links, so a link with the marker's name does not count. The
  // test comes before DeleteAll so that a refusal leaves the preferences alone too.
  if (!fs::is_regular_file(fs::symlink_status(dataFolder_ / kMarkerFile, error)))
    throw ScenarioError("will not empty the data folder " + dataFolder_.string() +
                        ": it holds no " + std::string(kMarkerFile) +
                        " file, so the game did not make it; name a new or empty folder");
  engine_->prefs.DeleteAll();
  // Entries are collected first and removed afterwards, so the folder does not change under the
  // iterator.
  std::vector<fs::path> entries;
  // The lock file stays: a new one beside the one held would let a second
  // program take the folder.
  for (fs::directory_iterator it(dataFolder_, error), end; !error && it != end; it.increment(error))
    if (const fs::path name = it->path().filename();
        name != kMarkerFile && name != DataFolderLock::kFileName)
      entries.push_back(it->path());
  // The first failure skips the remaining entries and is thrown below; those already removed stay
  // removed.
  for (const auto& entry : entries)
    if (!error) fs::remove_all(entry, error);
  if (error) throw ScenarioError("cannot empty the data folder: " + error.message());
}

void Session::Restart() {
  EndProgram();
  // Queued releases belong to presses made on the ended engine and must not reach the new one.
  keyReleases_.clear();
  buttonReleases_.clear();
  padReleases_.clear();
  StartProgram();
  if (!engine_->world.BootScene(0)) throw ScenarioError("no scene with build index 0");
}

void Session::Serve(const fs::path& folder) {
  std::error_code error;
  // Resolves links and ".." so that MayServe compares real locations.
  const fs::path wanted = fs::canonical(folder, error);
  // A missing folder is refused by the server, with its reason.
  if (!error && !MayServe(wanted))
    throw ScenarioError("will not serve " + folder.string() +
                        ": it is outside the scenario's folder and the temporary folder "
                        "(allow it with --serve-root)");
  // The new server is built before the old one is replaced, so if its construction throws, the old
  // server and the setting stay as they were.
  auto server = std::make_unique<LoopbackServer>(error ? folder : wanted);
  SetSetting("content_server", server->address());
  server_ = std::move(server);
}

bool Session::MayServe(const fs::path& folder) const {
  std::vector<fs::path> roots = options_.serveRoots;
  roots.push_back(options_.baseFolder);
  roots.push_back(fs::temp_directory_path());
  for (const fs::path& root : roots) {
    std::error_code error;
    const fs::path allowed = fs::canonical(root, error);
    // Compares whole path components: a root /srv/a admits /srv/a and /srv/a/b but not /srv/ab. A
    // root that cannot be resolved is skipped.
    if (!error &&
        std::mismatch(allowed.begin(), allowed.end(), folder.begin(), folder.end()).first ==
            allowed.end())
      return true;
  }
  return false;
}

// Flushed, so that a watcher sees each line as it happens and a crash loses none.
void Session::Print(std::string_view line) { out_ << frames_ << ' ' << line << std::endl; }

void Session::Watch(std::string text) {
  watch_ = std::move(text);
  watchSeen_ = false;
}

void Session::Report(std::string_view channel, std::string_view text) {
  if (channel == "error") ++errorLines_;
  std::string line(channel);
  if (!text.empty()) {
    line += ": ";
    line += text;
  }
  // The search covers the channel and the text together, so "error: x" can be watched for. Once
  // seen, the flag stays set until the next Watch.
  if (watch_ && line.find(*watch_) != std::string::npos) watchSeen_ = true;
  Print(line);
}

}  // namespace contrail::scenario
