// Combat frame cost: the physics world with many enemies flying, plus the
// player's plane with its aiming cone and the chase assist steering it.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <utility>

#include "content/cone_template.h"
#include "content/flight_range_parts.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/kits/damage.h"
#include "platform/math/random.h"
#include "platform/storage/temp_folder.h"

namespace contrail {
namespace {

constexpr double kStep = Clock::kPhysicsStep;  // one physics step per frame

// Enemies scattered over a block 3 km wide ahead of the player, 150 to 650 m
// up, each flying straight and level on its own heading; the aiming cone
// (1.2 km long) sweeps through some of them.
void BuildRange(World& world, int enemies) {
  content::AddGround(world);
  content::AddFlightHud(world);
  content::AddPlayerPlane(world, {0.0f, 400.0f, 0.0f});
  random::Seed(1);
  for (int i = 0; i < enemies; ++i) {
    const glm::vec3 at(random::Range(-1500.0f, 1500.0f), random::Range(150.0f, 650.0f),
                       random::Range(300.0f, 3000.0f));
    SceneObject& drone = content::AddTargetDrone(world, "Enemy" + std::to_string(i), at,
                                                 random::Range(0.0f, 360.0f), 25.0f);
    // Hit but never downed, so no frame of the run pays for a new search.
    drone.GetComponent<DamageManager>()->hitPoints = 1 << 30;
  }
}

// Scene loads are logged; the report should hold only the timings.
struct QuietLog {
  log::Sink shown = log::SetSink([](std::string_view, std::string_view) {});
  ~QuietLog() { log::SetSink(std::move(shown)); }
};

void Frame(Engine& engine) {
  engine.world.Frame(kStep);
  engine.input.EndFrame();
}

// One frame with one physics step; chase mode on, fire held.
void BM_CombatFrame(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  const QuietLog quiet;
  const TempFolder folder("contrail-bench");
  Engine engine(EngineOptions{folder.path()});
  content::AddConeTemplate(engine.resources);
  engine.world.scenes.Register("Range", 0, [enemies](World& w) { BuildRange(w, enemies); });
  engine.world.BootScene("Range");
  Frame(engine);
  engine.input.SetButton("ChaseBool", true);
  engine.input.SetButton("FireBool", true);
  // Past the search's second of half-speed game time.
  for (int i = 0; i < 150; ++i) Frame(engine);
  for (auto _ : state) Frame(engine);
}
// A fixed run of frames keeps every repetition to the same ten seconds of flight.
BENCHMARK(BM_CombatFrame)
    ->Arg(10)
    ->Arg(100)
    ->Arg(200)
    ->Arg(1000)
    ->Iterations(500)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace contrail
