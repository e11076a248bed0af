// The trial ground as a new player flies it with the assist (chase on, fire
// held) against three AI planes: over 20 seeds at three skills, the share of
// runs that clear all three within 120 s of game time, the kills, the
// player's deaths and the median time to clear. Counters, not timings.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "support/trial_ground.h"

namespace contrail {
namespace {

constexpr int kSeeds = 20;

struct QuietLog {
  log::Sink shown = log::SetSink([](std::string_view, std::string_view) {});
  ~QuietLog() { log::SetSink(std::move(shown)); }
};

void BM_TrialGround(benchmark::State& state) {
  const float skill = static_cast<float>(state.range(0)) / 100.0f;
  const QuietLog quiet;
  int cleared = 0, kills = 0, deaths = 0, hitPoints = 0;
  std::vector<double> times;
  for (auto _ : state) {
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
      testing::TrialSetup setup;
      setup.skill = skill;
      setup.seed = seed;
      const testing::TrialResult run = testing::RunTrialGround(setup);
      kills += run.destroyed;
      deaths += run.playerDestroyed ? 1 : 0;
      hitPoints += run.playerHitPoints;
      if (run.clearedAt >= 0) {
        ++cleared;
        times.push_back(run.clearedAt);
      }
    }
  }
  std::sort(times.begin(), times.end());
  state.counters["clear_rate"] = static_cast<double>(cleared) / kSeeds;
  state.counters["kill_rate"] = static_cast<double>(kills) / (3.0 * kSeeds);
  state.counters["player_deaths"] = deaths;
  state.counters["player_hp_left"] = static_cast<double>(hitPoints) / kSeeds;
  state.counters["median_clear_s"] = times.empty() ? -1.0 : times[times.size() / 2];
}
// Skill in hundredths: lowest, middle, highest.
BENCHMARK(BM_TrialGround)->Arg(0)->Arg(50)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace contrail
