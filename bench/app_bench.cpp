// The program as a player meets it: the start up to the splash screen's first
// frame, and the headless demo run (its speed against real time and its peak
// memory, measured in a child process so that nothing else counts).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include "content/content.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/storage/temp_folder.h"

namespace contrail {
namespace {

struct QuietLog {
  log::Sink shown = log::SetSink([](std::string_view, std::string_view) {});
  ~QuietLog() { log::SetSink(std::move(shown)); }
};

// A first start on a new device: the engine, the game's content, the splash
// scene booted and its first frame, then the exit with its save.
void BM_StartUp(benchmark::State& state) {
  const QuietLog quiet;
  for (auto _ : state) {
    const TempFolder folder("contrail-bench-start");
    Engine engine(EngineOptions{folder.path()});
    content::Install(engine);
    engine.world.BootScene(0);
    engine.world.Frame(1.0 / 60);
  }
}
BENCHMARK(BM_StartUp)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The contrail program playing its demo scenario, start to end; counters:
// game seconds played per second of real time, and the program's peak
// resident memory.
void BM_HeadlessDemo(benchmark::State& state) {
  double speed = 0, peakMiB = 0;
  for (auto _ : state) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return state.SkipWithError("no pipe");
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
      dup2(pipeEnds[1], STDOUT_FILENO);
      close(pipeEnds[0]);
      execl(CONTRAIL_BINARY, "contrail", "demo", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipeEnds[1]);
    std::string output;
    char buffer[65536];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
      output.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::size_t closing = output.rfind("\nok: ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || closing == std::string::npos)
      return state.SkipWithError("the demo failed");
    const std::string counts = output.substr(closing);
    const double frames = std::stod(counts.substr(counts.find(", ") + 2));
    speed = frames / 60.0 / seconds;
    peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  }
  state.counters["times_real_time"] = speed;
  state.counters["peak_MiB"] = peakMiB;
}
BENCHMARK(BM_HeadlessDemo)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace contrail
