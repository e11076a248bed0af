#pragma once
// A whole engine on a fresh data folder, with every log line captured as
// "channel: text". Restart ends the engine (saving its store, as a normal end
// of the game does) and starts another on the same folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/world.h"

namespace contrail::testing {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "contrail-engine-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    previousSink_ = log::SetSink([this](std::string_view channel, std::string_view text) {
      lines.push_back(std::string(channel) + ": " + std::string(text));
    });
    Start();
  }
  void TearDown() override {
    engine.reset();
    log::SetSink(std::move(previousSink_));
    std::filesystem::remove_all(folder);
  }

  // Ends the running engine, if any, then starts a new one on the same folder
  // with the scenes registered by RegisterScenes.
  void Restart() {
    engine.reset();
    Start();
  }

  // Scenes of the test, registered on every engine it starts.
  virtual void RegisterScenes(SceneRegistry&) {}

  World& world() { return engine->world; }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->world.Frame(kFrame);
  }
  long Count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const std::string& line : lines)
      if (line.starts_with("error: ")) errors.push_back(line.substr(7));
    return errors;
  }

  std::filesystem::path folder;
  std::vector<std::string> lines;
  std::unique_ptr<Engine> engine;

 private:
  void Start() {
    engine = std::make_unique<Engine>(EngineOptions{folder});
    RegisterScenes(engine->world.scenes);
  }

  log::Sink previousSink_;
};

}  // namespace contrail::testing
