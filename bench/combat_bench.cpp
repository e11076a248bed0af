// Combat frame cost: the physics world with many enemies flying, plus the
// player's plane with its aiming cone and the chase assist steering it.
#include <benchmark/benchmark.h>

#include "combat_scene.h"

namespace contrail {
namespace {

// One frame with one physics step; chase mode on, fire held. The counters
// give the sync's work per frame.
void BM_CombatFrame(benchmark::State& state) {
  bench::CombatRun run(state);
  const PhysicsStats before = run.engine.physics.stats();
  for (auto _ : state) run.Frame();
  const PhysicsStats& after = run.engine.physics.stats();
  const auto frames = static_cast<double>(state.iterations());
  state.counters["reads"] =
      static_cast<double>(after.collidersRead - before.collidersRead) / frames;
  state.counters["builds"] = static_cast<double>(after.shapesBuilt - before.shapesBuilt) / frames;
}
// A fixed run of frames keeps every repetition to the same ten seconds of flight.
BENCHMARK(BM_CombatFrame)->Apply(bench::CombatArgs);

}  // namespace
}  // namespace contrail
