#pragma once
// The engine: the world and the services the game reaches through it. One
// engine is current at a time; game code finds it with engine().
#include <filesystem>
#include <optional>

#include "platform/assets/resources.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/services/adverts.h"
#include "platform/services/audio.h"
#include "platform/services/calendar.h"
#include "platform/services/gamepad_controls.h"
#include "platform/services/http_client.h"
#include "platform/services/input.h"
#include "platform/services/keyboard_controls.h"
#include "platform/services/opener.h"
#include "platform/services/settings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/data_folder_lock.h"
#include "platform/storage/prefs.h"

namespace contrail {

struct EngineOptions {
  std::filesystem::path dataFolder;
  AddressOpener::Mode opener = AddressOpener::Mode::Report;
  // The folder's lock when the program took it before (to open its log
  // there); otherwise the engine takes it.
  std::optional<DataFolderLock> lock = std::nullopt;
};

class Engine {
 public:
  // Throws DataFolderBusy when another program holds the data folder.
  explicit Engine(EngineOptions options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // A normal end: the preference store saves.
  ~Engine();

  static Engine& Current();
  static bool HasCurrent();

  DataFolder data;
  std::optional<DataFolderLock> lock;
  PreferenceStore prefs;
  Settings settings;
  Resources resources;
  AudioSystem audio;
  AdService adverts;
  AddressOpener opener;
  Calendar calendar;
  HttpClient http;
  Input input;
  // The player's keys and controller as the data folder's controls.json
  // binds them, read at start: the window and the scenario runner press
  // keys through the same bindings.
  KeyboardControls keyboard;
  GamepadControls gamepad;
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
