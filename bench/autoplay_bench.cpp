// The whole game played by the autoplay, and the start of the program up to
// the menu's first frame, both measured on the program in a child process.
#include <benchmark/benchmark.h>

#include <string>

#include "child_process.h"

namespace contrail {
namespace {

// `contrail autoplay` from a fresh device to the last level; counters: game
// seconds played per wall second of the whole process, and its peak memory.
void BM_Autoplay(benchmark::State& state) {
  double speed = 0, peakMiB = 0;
  for (auto _ : state) {
    const bench::ChildRun run = bench::RunContrail({"autoplay"});
    const std::size_t summary = run.output.find(" levels completed: ");
    if (!run.exitedZero || summary == std::string::npos)
      return state.SkipWithError("the autoplay did not complete every level");
    const double gameSeconds = std::stod(run.output.substr(summary + 19));
    speed = gameSeconds / run.seconds;
    peakMiB = run.peakMiB;
  }
  state.counters["game_s_per_s"] = speed;
  state.counters["peak_MiB"] = peakMiB;
}
BENCHMARK(BM_Autoplay)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// From starting the program to the menu's first frame on a fresh device:
// the process start, the splash screen's 10 s of game time (headless frames),
// then the menu. The time is to its "scene: Menu 1" line.
void BM_StartToMenu(benchmark::State& state) {
  for (auto _ : state) {
    const bench::ChildRun run =
        bench::RunContrail({"scenario", "-"}, "boot\nuntil scene: Menu 1 15\n", "scene: Menu 1");
    if (!run.exitedZero || !run.secondsToMark) return state.SkipWithError("no menu");
    state.SetIterationTime(*run.secondsToMark);
  }
}
BENCHMARK(BM_StartToMenu)
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
}  // namespace contrail
