// Engine overhead: frame steps, tag lookups, timed sequences.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace contrail {
namespace {

class Ticker : public Component {
 public:
  int ticks = 0;
  void OnFrame() override { benchmark::DoNotOptimize(++ticks); }
};

// One frame over 10,000 objects, each with a component that has a frame step;
// the counter is the engine's time per component step.
void BM_FrameSteps(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  World world;
  world.clock.timeScale = 0;  // no physics steps: frame steps only
  for (int i = 0; i < objects; ++i)
    world.CreateObject("Obj" + std::to_string(i)).AddComponent<Ticker>();
  world.Frame(1.0 / 60);  // first frames
  for (auto _ : state) world.Frame(1.0 / 60);
  // Seconds per component step, printed with an SI prefix (n for nanoseconds).
  state.counters["per_step"] = benchmark::Counter(
      static_cast<double>(objects),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameSteps)->Arg(10000)->Repetitions(5)->ReportAggregatesOnly(true);

// 10 tagged objects among 100,000.
void BM_TagLookup(benchmark::State& state) {
  World world;
  SceneObject& root = world.CreateObject("Root");
  for (int i = 0; i < 100000; ++i) {
    SceneObject& o = world.CreateObject("Obj", i % 100 == 0 ? nullptr : &root);
    if (i % 10000 == 0) o.SetTag("Enemy");
  }
  world.FindAllWithTag("Enemy");  // hierarchy order is computed once after changes
  for (auto _ : state) benchmark::DoNotOptimize(world.FindAllWithTag("Enemy"));
}
BENCHMARK(BM_TagLookup)->Repetitions(5)->ReportAggregatesOnly(true);

class Sequencer : public Component {
 public:
  Sequence WaitOnce() { co_await NextFrame(); }
};

// Start a sequence, then one frame in which it resumes and ends.
void BM_SequenceStartAndResume(benchmark::State& state) {
  World world;
  world.clock.timeScale = 0;
  Sequencer& owner = world.CreateObject("Owner").AddComponent<Sequencer>();
  world.Frame(1.0 / 60);
  for (auto _ : state) {
    owner.StartSequence(owner.WaitOnce());
    world.Frame(1.0 / 60);
  }
}
BENCHMARK(BM_SequenceStartAndResume)->Repetitions(5)->ReportAggregatesOnly(true);

// The frame with nothing to do, to subtract from the sequence figure.
void BM_EmptyFrame(benchmark::State& state) {
  World world;
  world.clock.timeScale = 0;
  world.CreateObject("Owner").AddComponent<Sequencer>();
  world.Frame(1.0 / 60);
  for (auto _ : state) world.Frame(1.0 / 60);
}
BENCHMARK(BM_EmptyFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace contrail
