/*
 * Runs one engine from its seed to its end. The constructor redirects the log, prepares the engine
 * and boots scene 0; Frame then steps the world and the input, with the recorder, if there is one,
 * called before and after. Frame needs the engine, so it must not follow End, while the counters
 * and kept lines stay readable.
 */
#include "autoplay/device.h"

#include <iostream>
#include <stdexcept>

#include "autoplay/replay_recorder.h"
#include "content/content.h"
#include "platform/engine.h"
#include "platform/math/random.h"

namespace contrail::autoplay {
namespace {
constexpr std::size_t kKeptLines = 40;
}

Device::Device(const Options& options, std::uint32_t seed, bool record) : options_(options) {
  const std::filesystem::path folder = options_.dataFolder.value();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error)
    throw std::runtime_error("cannot make the data folder " + folder.string() + ": " +
                             error.message());
  // Set before the engine exists, so that lines logged during its start are kept too.
  previousSink_ = log::SetSink([this](std::string_view channel, std::string_view text) {
    std::string line(channel);
    line += ": ";
    line += text;
    if (channel == "error") {
      ++errorLines_;
      std::cerr << line << '\n';
    }
    lastLines_.push_back(std::move(line));
    if (lastLines_.size() > kKeptLines) lastLines_.pop_front();
  });
  // Seeding comes before the engine and content, so that numbers drawn during setup also follow
  // from the seed.
  random::Seed(seed);
  engine_ = std::make_unique<Engine>(EngineOptions{folder, AddressOpener::Mode::Report});
  for (const std::string& setting : options_.settings) engine_->settings.Apply(setting);
  if (options_.date) engine_->calendar.Fix(*options_.date);
  if (record)
    recorder_ =
        std::make_unique<ReplayRecorder>(*engine_, options_.build, seed, options_.settings);
  content::Install(*engine_);
  engine_->world.BootScene(0);
}

Device::~Device() {
  // A second End finds null pointers and does nothing. The old sink returns only afterwards, as
  // the shutdown may still log.
  End();
  log::SetSink(std::move(previousSink_));
}

void Device::Frame(double seconds) {
  ++frames_;
  if (recorder_) recorder_->BeforeFrame(seconds);
  if (options_.runFrame)
    options_.runFrame(*engine_, seconds);
  else
    engine_->world.Frame(seconds);
  engine_->input.EndFrame();
  if (recorder_) recorder_->AfterFrame();
}

Replay Device::TakeReplay() const { return recorder_->Take(); }

bool Device::RunUntil(const std::function<bool()>& done, std::int64_t limit) {
  for (std::int64_t i = 0; i < limit; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

void Device::End() {
  // The recorder was built on the engine, so it goes first.
  recorder_.reset();
  if (engine_ && options_.beforeEngineEnds) options_.beforeEngineEnds(*engine_);
  engine_.reset();
}

}  // namespace contrail::autoplay
