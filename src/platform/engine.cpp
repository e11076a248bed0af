#include "platform/engine.h"

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/services/controls_file.h"

namespace contrail {
namespace {
Engine* current = nullptr;
}

Engine::Engine(EngineOptions options)
    : data(options.dataFolder), prefs(options.dataFolder / "prefs.json"), opener(options.opener) {
  if (current) throw std::logic_error("only one engine may run at a time");
  current = this;
  world.services.Attach(input);
  data.MakeFolder("");  // the store saves into it
  prefs.Load();
  const ControlSettings controls = LoadControls(data);
  keyboard = KeyboardControls(controls);
  gamepad = GamepadControls(controls.deadZone, controls.invertY);
}

Engine::~Engine() {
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
