#pragma once
// The combat benchmarks' scene: the physics world with many enemies flying,
// plus the player's plane with its aiming cone and the chase assist steering
// it, chase mode on and fire held.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/cone_template.h"
#include "content/flight_range_parts.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/kits/damage.h"
#include "platform/math/random.h"
#include "platform/storage/temp_folder.h"

namespace contrail::bench {

inline constexpr double kStep = 0.02;  // one physics step per frame
// Each run measures this many frames, five times over, so that the combat
// frame and its Bullet-only copy compare frame for frame.
inline constexpr int kFrames = 500;
// Drones at 25 m/s move less than their half-thickness in a step; at
// 120 m/s, as fast as the planes, every step of theirs is long enough to be
// swept if something lies near.
inline constexpr int kSlowDrones = 25;
inline constexpr int kFastDrones = 120;

// Arguments: enemies and their speed; every count with slow drones, and 200
// with fast ones.
inline void CombatArgs(benchmark::internal::Benchmark* run) {
  for (int enemies : {10, 100, 200, 1000}) run->Args({enemies, kSlowDrones});
  run->Args({200, kFastDrones})
      ->ArgNames({"enemies", "speed"})
      ->Iterations(kFrames)
      ->Repetitions(5)
      // On a shared machine the quickest repetition shows the cost best.
      ->ComputeStatistics(
          "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->ReportAggregatesOnly(true)
      ->Unit(benchmark::kMicrosecond);
}

// Enemies scattered over a block 3 km wide ahead of the player, 150 to 650 m
// up, each flying straight and level on its own heading; the aiming cone
// (1.2 km long) sweeps through some of them.
inline void BuildRange(World& world, int enemies, float droneSpeed) {
  content::AddGround(world);
  content::AddFlightHud(world);
  content::AddPlayerPlane(world, {0.0f, 400.0f, 0.0f});
  random::Seed(1);
  for (int i = 0; i < enemies; ++i) {
    const glm::vec3 at(random::Range(-1500.0f, 1500.0f), random::Range(150.0f, 650.0f),
                       random::Range(300.0f, 3000.0f));
    SceneObject& drone = content::AddTargetDrone(world, "Enemy" + std::to_string(i), at,
                                                 random::Range(0.0f, 360.0f), droneSpeed);
    // Hit but never downed, so no frame of the run pays for a new search.
    drone.GetComponent<DamageManager>()->hitPoints = 1 << 30;
  }
}

// Scene loads are logged; the report should hold only the timings.
struct QuietLog {
  log::Sink shown = log::SetSink([](std::string_view, std::string_view) {});
  ~QuietLog() { log::SetSink(std::move(shown)); }
};

// The scene of a benchmark's arguments, booted and flown past the search's
// second of half-speed game time, ready for the measured frames.
class CombatRun {
 public:
  explicit CombatRun(const benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    const auto speed = static_cast<float>(state.range(1));
    content::AddConeTemplate(engine.resources);
    engine.world.scenes.Register("Range", 0,
                                 [enemies, speed](World& w) { BuildRange(w, enemies, speed); });
    engine.world.BootScene("Range");
    Frame();
    engine.input.SetButton("ChaseBool", true);
    engine.input.SetButton("FireBool", true);
    for (int i = 0; i < 150; ++i) Frame();
  }
  void Frame() {
    engine.world.Frame(kStep);
    engine.input.EndFrame();
  }

  const QuietLog quiet;
  const TempFolder folder{"contrail-bench"};
  Engine engine{EngineOptions{folder.path()}};
};

}  // namespace contrail::bench
