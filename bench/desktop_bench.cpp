// The desktop game's frame time in flight: the flight range with the gun
// firing, an enemy shot down every second and the player hit twice a second
// (so fireballs, debris, trails, sparks and the hurt edge are all on the
// screen), drawn at 1280 × 720 by whatever OpenGL the display offers (Mesa's
// software renderer under Xvfb: `xvfb-run -s "-screen 0 1280x720x24"
// build/contrail_bench --benchmark_filter=Desktop`). Skipped without a display.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/content.h"
#include "frontend/desktop.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/kits/damage.h"
#include "platform/storage/temp_folder.h"

namespace contrail {
namespace {

// The threads Mesa's software renderer draws with, by the names it gives them.
int LlvmpipeThreads() {
  int count = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    count += name.starts_with("llvmpipe");
  }
  return count;
}

void BM_DesktopFlightFrame(benchmark::State& state) {
  if (!frontend::DisplayAvailable()) {
    state.SkipWithError("no display");
    return;
  }
  TempFolder folder("desktop-bench");
  Engine engine(EngineOptions{folder.path()});
  content::Install(engine);
  engine.settings.Set("range_enemies", "12");
  engine.world.BootScene("FlightRange");
  frontend::DesktopOptions options;
  options.vsync = false;
  const auto window = frontend::DesktopWindow::Open(options);
  if (!window) {
    state.SkipWithError("no window");
    return;
  }
  engine.input.SetButton("FireBool", true);
  window->Frame(engine, 1.0 / 60);  // loads shaders, meshes and text
  std::vector<double> times;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    SceneObject* player = engine.world.FindWithTag("Player");
    SceneObject* enemy = engine.world.FindWithTag("Enemy");
    if (player && enemy && frame % 60 == 0) {
      // Shot down 250 m ahead of the player, in view.
      const Transform& from = player->transform();
      enemy->transform().SetPosition(from.position() + from.forward() * 250.0f);
      enemy->GetComponent<DamageManager>()->ApplyDamage(1000);
    }
    if (player && frame % 30 == 0) player->GetComponent<DamageManager>()->ApplyDamage(3);
    const auto start = std::chrono::steady_clock::now();
    window->Frame(engine, 1.0 / 60);
    engine.input.EndFrame();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    times.push_back(seconds);
  }
  state.counters["render_threads"] = LlvmpipeThreads();
  window->Forget(engine);
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times[times.size() / 2] * 1000;
  state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)] * 1000;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_DesktopFlightFrame)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace contrail
