// The chase assist as a new player uses it: in each mission level, press
// Chase and hold Fire at one moment of the flight (every 5 s from the first
// task's OK up to 60 s), press OK on every panel that asks, and pull the
// stick back for 2 s whenever the pull-up sign shows (pressing Chase again
// after). Counted, not timed: the runs, the crashes into the ground, the
// player's other deaths (shot down) and the runs won. Keys only, through the
// player's bindings, as the window's keyboard would press them.
#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>
#include <string>

#include "app/scenario_commands.h"
#include "app/scenario_line.h"
#include "app/scenario_session.h"
#include "combat/chase_enemy.h"
#include "content/initial_save.h"
#include "data/save_json.h"
#include "level/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/engine.h"
#include "platform/kits/aircraft.h"
#include "platform/ui/key_navigation.h"

namespace contrail {
namespace {

constexpr int kLastStart = 60;     // seconds after the first task's OK
constexpr int kStartStep = 5;
constexpr double kFlightAfterStart = 90;  // seconds of game time watched after the press
constexpr int kPullUpFrames = 120;        // 2 s of the stick held back
constexpr float kCrashAltitude = 30;      // the last height read before a death

struct Outcome {
  bool crashed = false, shotDown = false, won = false;
};

void Run(scenario::Session& session, const std::string& line) {
  scenario::RunCommand(session, scenario::Line(line));
}

std::string OpenSave() {
  GameData save = content::InitialSave();
  for (auto& level : save.data.levelModel) level.locked = false;
  return WriteSaveJson(save);
}

Outcome Fly(int level, int startSeconds) {
  std::ostringstream quiet;
  scenario::Session session(quiet, {});
  Run(session, "device fresh");
  Run(session, "pref GameState_N text " + OpenSave());
  Run(session, "boot");
  Run(session, "wait 11");  // the splash, into the menu
  for (int k = 0; k < 3 + level; ++k) {  // Play, plane, paint, then Tab to the level
    Run(session, k < 3 ? "key Return" : "key Tab");
    Run(session, "frames 2");
  }
  Run(session, "key Return");
  Run(session, "wait 1");

  Engine& engine = session.engine();
  GameManager* game = GameManager::Instance();
  SceneObject* plane = game ? game->PlayerBus.TryGet() : nullptr;
  if (!plane) return {};
  const Ref<SceneObject> flown(*plane);
  auto* assist = plane->GetComponent<chaseEnemy>();
  auto* aircraft = plane->GetComponent<AircraftController>();
  Outcome outcome;
  double startedAt = -1, pressAt = -1;
  float lastAltitude = 1000;
  int pulling = 0;
  for (int frame = 0; frame < 60 * 400; ++frame) {
    const double now = engine.world.clock.gameTime;
    if (game->levelCompleteMenu && game->levelCompleteMenu->activeInHierarchy()) {
      outcome.won = true;
      break;
    }
    if (!flown) {
      (lastAltitude < kCrashAltitude ? outcome.crashed : outcome.shotDown) = true;
      break;
    }
    if (game->gameoverMenu && game->gameoverMenu->activeInHierarchy()) break;
    lastAltitude = aircraft->Altitude();
    if (Panel* panel = FrontPanel(engine.world); panel && engine.world.clock.timeScale == 0 &&
                                                 !(game->PauseMenu && game->PauseMenu->activeSelf())) {
      Run(session, "key Return");  // OK on the task's panel
      Run(session, "frames 2");
      if (startedAt < 0) {
        startedAt = engine.world.clock.gameTime;
        pressAt = startedAt + startSeconds;
      }
      continue;
    }
    if (pressAt >= 0 && now >= pressAt + kFlightAfterStart) break;
    const bool pressed = pressAt >= 0 && now >= pressAt;
    if (pressed && pulling == 0 && !assist->chaseBool) {
      Run(session, "key C");
      Run(session, "keydown Space");
    }
    if (pressed && pulling == 0 && assist->PullUpStamp && assist->PullUpStamp->activeSelf()) {
      Run(session, "keydown Down");
      pulling = kPullUpFrames;
    }
    if (pulling > 0 && --pulling == 0) Run(session, "keyup Down");
    session.RunFrame();
  }
  return outcome;
}

void BM_ChaseSweep(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  int runs = 0, crashes = 0, shotDown = 0, won = 0;
  for (auto _ : state) {
    for (int start = 0; start <= kLastStart; start += kStartStep) {
      const Outcome outcome = Fly(level, start);
      ++runs;
      crashes += outcome.crashed ? 1 : 0;
      shotDown += outcome.shotDown ? 1 : 0;
      won += outcome.won ? 1 : 0;
    }
  }
  state.counters["runs"] = runs;
  state.counters["crashes"] = crashes;
  state.counters["shot_down"] = shotDown;
  state.counters["won"] = won;
}
BENCHMARK(BM_ChaseSweep)->DenseRange(1, 8)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace contrail
