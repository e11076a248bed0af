/*
 * Watches for a level's end panel after each frame, saves the recording when one newly appears,
 * then thins the folder. Both frame hooks feed one recorder, so a frame needs BeforeFrame ahead of
 * it and AfterFrame behind it. PruneFlights knows a flight's age and result from its file name
 * alone, so the names built in AfterFrame and the tests there have to change together.
 */
#include "app/flight_keeper.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "app/build_identity.h"
#include "autoplay/screen.h"
#include "data/game_manager_t20.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/math/random.h"

namespace contrail::app {
namespace {

constexpr std::string_view kWin = "-completed.replay";

// The end panels, and what each says of the flight.
struct EndPanel {
  const char* name;
  const char* result;
};
// Searched from the top, so with two panels shown at once the earlier row gives the result.
constexpr EndPanel kEndPanels[] = {
    {"levelCompleteMenu", "completed"}, {"TutorialDialogue", "completed"}, {"gameoverMenu", "failed"}};

std::string LocalStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return stamp;
}

}  // namespace

FlightKeeper::FlightKeeper(Engine& engine, std::filesystem::path folder,
                           std::vector<std::string> settings)
    : engine_(engine),
      folder_(std::move(folder)),
      recorder_(engine, std::string(BuildIdentity()), random::kStartSeed, std::move(settings)) {}

void FlightKeeper::AfterFrame() {
  recorder_.AfterFrame();
  std::string panel;
  const char* result = "";
  for (const EndPanel& end : kEndPanels)
    if (autoplay::Shown(engine_.world, end.name)) {
      panel = end.name;
      result = end.result;
      break;
    }
  // True on the frame a panel appears or replaces another, so one that stays up for 200 frames
  // saves one flight. A frame with no panel empties panel_, and the same panel then counts again.
  const bool cameUp = !panel.empty() && panel != panel_;
  panel_ = panel;
  if (!cameUp) return;

  Replay replay = recorder_.Take();
  replay.header.result = result;
  if (const GameManagerT20* picks = GameManagerT20::Instance()) {
    replay.header.level = picks->levelNo;
    replay.header.plane = picks->selectedCharacter;
    replay.header.paint = picks->selectedSkin;
  }
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  // A second flight in the same second gets its own name.
  const std::string base = LocalStamp() + "-level-" + std::to_string(replay.header.level) + "-" +
                           result;
  std::filesystem::path file = folder_ / (base + ".replay");
  for (int n = 2; std::filesystem::exists(file, error); ++n)
    file = folder_ / (base + "-" + std::to_string(n) + ".replay");
  if (!autoplay::SaveReplay(replay, file)) return;
  lastFlight_ = file;
  PruneFlights(folder_, kKept);
}

void PruneFlights(const std::filesystem::path& folder, std::size_t kept) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().extension() == ".replay") files.push_back(entry.path());
  // Named by date first, so the newest sort last.
  std::ranges::sort(files);
  // With 53 files and kept at 50, i takes 0, 1 and 2, the three oldest. Writing files.size() -
  // kept instead would wrap around when there are fewer files than kept. A win among those three
  // stays, and no newer file goes in its place.
  for (std::size_t i = 0; i + kept < files.size(); ++i) {
    const std::string name = files[i].filename().string();
    // A win saved under a taken name ends in "-completed-2.replay", which the suffix test misses
    // and the search finds.
    const bool win = name.ends_with(kWin) || name.find("-completed-") != std::string::npos;
    if (!win && !std::filesystem::remove(files[i], error))
      log::Error("cannot remove the old replay " + files[i].string());
  }
}

}  // namespace contrail::app
