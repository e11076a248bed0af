#pragma once
// The engine: the world and the services the game reaches through it. One
// engine is current at a time; game code finds it with engine().
#include <filesystem>
#include <optional>

#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/calendar.h"
#include "platform/data_folder.h"
#include "platform/input.h"
#include "platform/opener.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/world.h"

namespace contrail {

struct EngineOptions {
  std::filesystem::path dataFolder;
  AddressOpener::Mode opener = AddressOpener::Mode::Report;
};

class Engine {
 public:
  explicit Engine(EngineOptions options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // A normal end: the preference store saves.
  ~Engine();

  static Engine& Current();
  static bool HasCurrent();

  DataFolder data;
  PreferenceStore prefs;
  Settings settings;
  Resources resources;
  AudioSystem audio;
  AdService adverts;
  AddressOpener opener;
  Calendar calendar;
  Input input;
  World world;
  PhysicsWorld physics{world};

  // Asks the program to end after this frame; reported as "quit".
  void Quit();
  bool quitRequested() const { return quitRequested_; }

 private:
  bool quitRequested_ = false;
};

inline Engine& engine() { return Engine::Current(); }

}  // namespace contrail
