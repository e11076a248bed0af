// A frame's share of unpacking a promotion bundle (one step) against the
// whole unpacking, which is what a single frame waited for when it went in
// one call.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/storage/temp_folder.h"
#include "platform/storage/zip_archive.h"
#include "support/files.h"
#include "support/zip_writer.h"

namespace contrail {
namespace {
namespace fs = std::filesystem;

// 16 MiB of bytes that compress about as well as text: a quarter of the cap.
struct Bundle {
  TempFolder temp{"contrail-zip-bench"};
  fs::path archive = temp.path() / "contrail.zip";
  fs::path folder = temp.path() / "out";
  Bundle() {
    std::string bytes(16u << 20, '\0');
    unsigned seed = 1;
    for (char& byte : bytes)
      byte = static_cast<char>('a' + ((seed = seed * 1103515245u + 12345u) >> 16) % 16);
    testing::Spit(archive, testing::MakeZip({{"com.example.big.png", bytes}}));
  }
  void Fresh() {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
};

void BM_ZipUnpackingStep(benchmark::State& state) {
  Bundle bundle;
  bundle.Fresh();
  for (auto _ : state) {
    ZipUnpacking unpacking(bundle.archive, bundle.folder);
    benchmark::DoNotOptimize(unpacking.Step());
  }
}
BENCHMARK(BM_ZipUnpackingStep)->Unit(benchmark::kMillisecond);

void BM_ZipUnpackingWhole(benchmark::State& state) {
  Bundle bundle;
  for (auto _ : state) {
    state.PauseTiming();
    bundle.Fresh();
    state.ResumeTiming();
    benchmark::DoNotOptimize(ExtractZip(bundle.archive, bundle.folder));
  }
}
BENCHMARK(BM_ZipUnpackingWhole)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace contrail
