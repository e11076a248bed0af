#include "platform/engine.h"

#include <stdexcept>
#include <utility>

#include "platform/core/log.h"
#include "platform/services/controls_file.h"

namespace contrail {
namespace {
Engine* current = nullptr;
}

Engine::Engine(EngineOptions options)
    : data(std::filesystem::absolute(options.dataFolder)),
      prefs(data.Root() / "prefs.json"),
      opener(options.opener) {
  if (current) throw std::logic_error("only one engine may run at a time");
  data.MakeFolder("");  // the lock and the store live in it
  lock.emplace(options.lock ? std::move(*options.lock) : DataFolderLock(data.Root()));
  current = this;
  world.services.Attach(input);
  // Only a program with the folder to itself knows no save is under way.
  if (lock->held()) RemoveStaleTemporaries(prefs.File());
  prefs.Load();
  const ControlSettings controls = LoadControls(data);
  keyboard = KeyboardControls(controls);
  gamepad = GamepadControls(controls.deadZone, controls.invertY);
}

Engine::~Engine() {
  // Runs while the engine is still current and its services still exist, since members are
  // destroyed only after this body.
  world.sequences.Clear();
  prefs.Save();
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

void Engine::Quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  log::Report("quit", "");
}

}  // namespace contrail
