#pragma once
// A whole engine on a fresh data folder, with every log line captured as
// "channel: text". Restart ends the engine (saving its store, as a normal end
// of the game does) and starts another on the same folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/storage/temp_folder.h"
#include "support/log_capture.h"

namespace contrail::testing {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override { Start(); }
  void TearDown() override { engine.reset(); }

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

  TempFolder temp_{"contrail-engine"};
  const std::filesystem::path folder = temp_.path();
  LogCapture logged;  // made before and gone after every engine
  std::unique_ptr<Engine> engine;

 private:
  void Start() {
    engine = std::make_unique<Engine>(EngineOptions{folder});
    RegisterScenes(engine->world.scenes);
  }
};

}  // namespace contrail::testing
