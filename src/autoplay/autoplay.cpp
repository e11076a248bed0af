/*
 * Plays levels in turn: it starts a Device, presses its way through the menu and lets a Pilot fly
 * until an end panel shows. Play runs StartProgram, PlayLevel, Record and EndProgram in that
 * order, because recording needs the device that EndProgram destroys. The text in
 * LevelResult::result steers it all: while it is empty the level is still to be flown. The run
 * stops at the first level that is missing or not completed.
 */
#include "autoplay/autoplay.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/device.h"
#include "autoplay/pilot.h"
#include "autoplay/progress.h"
#include "autoplay/replay_recorder.h"
#include "autoplay/screen.h"
#include "data/pref_keys.h"
#include "data/save_json.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/math/random.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/temp_folder.h"
#include "platform/ui/widget_lookup.h"
#include "platform/ui/widgets.h"

namespace contrail::autoplay {
namespace {

constexpr std::int64_t kFramesPerSecond = 60;
constexpr std::int64_t kSceneLoadFrames = 30 * kFramesPerSecond;  // the splash waits 10 s
// This comes to 72000 frames and limits one attempt, not the level. It counts frames rather than
// wall time, so a slow machine does not reach it sooner.
constexpr std::int64_t kLevelFrames = 20 * 60 * kFramesPerSecond;
constexpr std::int64_t kPanelLookFrames = kFramesPerSecond;  // a look at the end panel
constexpr int kAttempts = 3;
constexpr int kPlanes = 3;  // the carousel's planes, and each plane's paint schemes
constexpr int kSkins = 3;

using Clock = std::chrono::steady_clock;

class Game {
 public:
  Game(const Options& options, std::ostream& out)
      : failedSavesBefore_(FailedSaves()),
        options_(options),
        progress_(out, options.progressBar),
        rng_(options.seed) {
    if (!options_.dataFolder) {
      temporary_ = std::make_unique<TempFolder>("contrail-autoplay");
      options_.dataFolder = temporary_->path();
    }
    // A folder that cannot be made throws here, before any level is flown, and Run reports a
    // failed start.
    if (options_.recordFolder) std::filesystem::create_directories(*options_.recordFolder);
  }

  Report Play() {
    Report report;
    bool firstLevel = true;
    for (int level = options_.firstLevel;; ++level) {
      if (options_.lastLevel >= 0 && level > options_.lastLevel) break;
      if (!StartProgram()) {
        report.startFailed = true;
        break;
      }
      // Only the first start may move the level back. With 5 asked for and 3 the last open one,
      // the loop goes on from 3 to 4 and 5.
      if (std::exchange(firstLevel, false)) level = FirstOpenLevel();
      LevelResult result;
      result.level = level;
      const bool exists = PlayLevel(result);
      if (exists) Record(result);
      EndProgram();
      // A missing level is the normal end of a run with no last level, so it is neither reported
      // nor counted as a failure.
      if (!exists) break;
      report.levels.push_back(result);
      if (!result.completed()) break;
    }
    // The count is taken after the last EndProgram, so saves made while the program ends are
    // included. A count of 5 before the run and 7 now means 2 failed.
    const std::uint64_t savesFailed = FailedSaves() - failedSavesBefore_;
    report.errorLines = errorLines_;
    if (savesFailed > 0) {
      progress_.Line(std::to_string(savesFailed) + " saves failed");
      report.startFailed = true;
    }
    progress_.Done();
    return report;
  }

 private:
  // The game started afresh, up to its main menu. The game draws the numbers
  // a fresh program does, so a run plays the same every time; the seed of the
  // options varies only the choices.
  bool StartProgram() {
    // EndProgram has left device_ empty by now. The new Device is built before the assignment
    // drops an old one, so a leftover would put its earlier log sink back over the new one.
    device_ = std::make_unique<Device>(options_, random::kStartSeed,
                                       options_.recordFolder.has_value());
    if (device_->RunUntil([&] { return InMenu(); }, kSceneLoadFrames)) return true;
    progress_.Line("the menu did not come up");
    EndProgram();
    return false;
  }

  void EndProgram() {
    // End goes first, since errors logged while the engine shuts down still raise the device's
    // count, and the count must be read before the reset.
    device_->End();
    errorLines_ += device_->errorLines();
    device_.reset();
  }

  void Record(const LevelResult& result) {
    // StartProgram used this same test to decide whether the device records, and TakeReplay needs
    // that recorder.
    if (!options_.recordFolder) return;
    Replay replay = device_->TakeReplay();
    replay.header.level = result.level;
    replay.header.plane = plane_;
    replay.header.paint = skin_;
    replay.header.result = result.result;
    std::string name = "level-" + std::to_string(result.level) + "-" + result.result + ".replay";
    // Results can hold spaces: level 4 timed out becomes "level-4-timed-out.replay".
    std::ranges::replace(name, ' ', '-');
    SaveReplay(replay, *options_.recordFolder / name);
  }

  World& world() { return device_->engine().world; }
  bool InScene(std::string_view name) { return world().activeSceneName() == name; }
  bool InMenu() { return InScene("Menu") && Shown(world(), "MAIN_MENU"); }

  // The level to start from: the first asked for, or, when the device has it
  // locked, the last open one before it, so that the run opens it as a
  // player would.
  int FirstOpenLevel() {
    const int wanted = options_.firstLevel;
    const SaveReadResult save =
        ReadSaveJson(device_->engine().prefs.GetString(pref_keys::kGameState));
    // Without readable save data the wanted level stands, and the button press in EnterLevel shows
    // whether it opens.
    if (!save.data) return wanted;
    const std::vector<LevelModelT20>& records = save.data->data.levelModel;
    int first = wanted;
    // With levels 3 to 5 locked and 5 wanted, first goes 5, 4, 3 and stops at 2. Level 0 ends the
    // walk whatever its flag, and a level beyond the records is not walked back at all.
    while (first > 0 && static_cast<std::size_t>(first) < records.size() &&
           records[static_cast<std::size_t>(first)].locked)
      --first;
    if (first == wanted) return first;
    // The range ends before the wanted level: first 2 and wanted 5 give "levels 2 to 4", while 4
    // and 5 give "level 4".
    const std::string before = first + 1 == wanted ? "level " + std::to_string(first)
                                                   : "levels " + std::to_string(first) + " to " +
                                                         std::to_string(wanted - 1);
    progress_.Line("level " + std::to_string(wanted) + " is locked: playing " + before + " first");
    return first;
  }

  // One press and a frame for the screen to answer, as a player's pace.
  bool Click(std::string_view name) {
    if (ClickButton(world(), name) != ClickResult::Clicked) {
      progress_.Line("no button " + std::string(name) + " to press");
      return false;
    }
    device_->Frame();
    return true;
  }

  // From the main menu to the level's first frame. False when the grid has
  // no such level; `result` says when it could not be started.
  bool EnterLevel(LevelResult& result) {
    // Each choice is 0 to 2 and is also the number of presses on the "next" button. Both are drawn
    // once per level, so retries keep them, and Record later reads them from the members.
    const int plane = plane_ = static_cast<int>(rng_() % kPlanes);
    const int skin = skin_ = static_cast<int>(rng_() % kSkins);
    for (std::int64_t i = 0; i < kPanelLookFrames; ++i) device_->Frame();  // a look at the menu
    if (!Click("Play")) return Fail(result, "menu");
    for (int k = 0; k < plane; ++k)
      if (!Click("OnNextClick")) return Fail(result, "menu");
    // The same button name confirms twice, here the plane and further down the paint scheme.
    if (!Click("selectButton")) return Fail(result, "menu");
    for (int k = 0; k < skin; ++k)
      if (!Click("NextButton")) return Fail(result, "menu");
    if (!Click("selectButton")) return Fail(result, "menu");
    // The level number serves as the index among the active level buttons, so null means the grid
    // has no such level.
    Button* button = FindActiveButton(world(), "LevelButton", result.level);
    if (!button) return false;
    if (SceneObject* name = button->object().Find("levelName"))
      if (auto* label = name->GetComponent<TextLabel>()) result.title = label->text;
    // Probing index by index until nothing is found gives the total: buttons 0 to 11 make 12.
    gridLevels_ = 0;
    while (FindActiveButton(world(), "LevelButton", gridLevels_)) ++gridLevels_;
    progress_.Level(result.level, gridLevels_, result.title);
    // A refused press counts as locked. Returning true with a result set keeps the level in the
    // report but skips the flight.
    if (!button->Press()) {
      result.result = "locked";
      progress_.Line("level " + std::to_string(result.level) + " is locked");
      return true;
    }
    if (!device_->RunUntil([&] { return InScene("GamePlay"); }, kSceneLoadFrames))
      return Fail(result, "did not load");
    return true;
  }

  // True tells the caller that the level exists; the reason, not being empty, keeps PlayLevel from
  // flying.
  bool Fail(LevelResult& result, std::string why) {
    result.result = std::move(why);
    return true;
  }

  // False when there is no such level.
  bool PlayLevel(LevelResult& result) {
    const auto wallStart = Clock::now();
    const double gameStart = world().clock.gameTime;
    const std::int64_t framesStart = device_->frames();
    if (!EnterLevel(result)) return false;
    // Each pass is one flight, three at most, and only "failed" is tried again. The result is
    // cleared before a retry, or the loop would end there; if the restart button is missing,
    // "failed" is put back.
    while (result.result.empty()) {
      ++result.attempts;
      FlyToTheEnd(result);
      if (result.result != "failed" || result.attempts >= kAttempts) break;
      ShowWhy();
      progress_.Line("level " + std::to_string(result.level) + " failed; trying again");
      result.result.clear();
      if (!Click("RestartFromFailed")) {
        result.result = "failed";
        break;
      }
      device_->Frame();  // the reload
    }
    if (result.completed()) {
      if (Shown(world(), "rateUS")) Click("NotNow");
      const char* next = Shown(world(), "TutorialDialogue") ? "MainFromTutorial" : "Next";
      // A level that was won but does not get back to the menu loses its "completed", which ends
      // the run.
      if (!Click(next) || !device_->RunUntil([&] { return InMenu(); }, kSceneLoadFrames))
        result.result = "no way back to the menu";
    } else if (result.result == "failed" || result.result == "timed out") {
      ShowWhy();
    }
    // The start values were taken before EnterLevel, so the menu, all attempts and the way back
    // are included.
    result.gameSeconds = world().clock.gameTime - gameStart;
    result.frames = device_->frames() - framesStart;
    result.wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
    progress_.Line("level " + std::to_string(result.level) + " " + result.title + ": " +
                   result.result);
    return true;
  }

  void FlyToTheEnd(LevelResult& result) {
    // Each attempt gets a new Pilot, so no half-done tap or recovery carries over from the failed
    // flight.
    Pilot pilot(world(), device_->engine().input);
    int read = 0;
    for (std::int64_t frame = 0; frame < kLevelFrames; ++frame) {
      // The pilot sets its inputs before the frame that uses them, since Device::Frame closes the
      // input's frame at its end.
      pilot.Frame();
      device_->Frame();
      for (const Reading& reading : pilot.TakeReadings())
        progress_.Line("  " + reading.kind + " " + std::to_string(++read) + ": " + reading.text);
      progress_.Tick(world().clock.gameTime);
      if (frame % Pilot::kLookEvery != 0) continue;
      if (Shown(world(), "levelCompleteMenu")) {
        EndPanel(result, "completed", "Kills", "Score", "Timetaken");
        return;
      }
      if (Shown(world(), "TutorialDialogue")) {
        // Empty names make EndPanel put "-" for kills and score; the time is read from its own
        // label afterwards.
        EndPanel(result, "completed", "", "", "");
        result.timeTaken = LabelText(world(), "textTime");
        return;
      }
      if (Shown(world(), "gameoverMenu")) {
        EndPanel(result, "failed", "FailKills", "failScore", "FailTimeTaken");
        return;
      }
    }
    result.result = "timed out";
  }

  // The panel's labels are filled in the frame it shows; a second's look.
  void EndPanel(LevelResult& result, const char* outcome, const char* kills, const char* score,
                const char* time) {
    result.result = outcome;
    result.kills = *kills ? LabelText(world(), kills) : "-";
    result.score = *score ? LabelText(world(), score) : "-";
    result.timeTaken = *time ? LabelText(world(), time) : "";
    for (std::int64_t i = 0; i < kPanelLookFrames; ++i) device_->Frame();
  }

  void ShowWhy() {
    for (const std::string& line : device_->lastLines()) progress_.Line("    | " + line);
  }

  // Every save of the run counts, not only those at its end: a full disk
  // mends itself by the end of a run as often as not.
  const std::uint64_t failedSavesBefore_;
  Options options_;
  // Declared before device_ and so destroyed after it: the engine still has its folder while it
  // shuts down.
  std::unique_ptr<TempFolder> temporary_;
  std::unique_ptr<Device> device_;
  Progress progress_;
  std::mt19937 rng_;
  int plane_ = 0, skin_ = 0;
  std::int64_t errorLines_ = 0;
  std::int64_t gridLevels_ = 0;
};

}  // namespace

bool Report::allCompleted() const {
  // all_of holds for an empty list, so the explicit test keeps a run without levels from counting
  // as completed.
  return !startFailed && !levels.empty() &&
         std::ranges::all_of(levels, [](const LevelResult& r) { return r.completed(); });
}

Report Run(const Options& options, std::ostream& out) {
  // An exception from a later level's start also lands here, and the report returned then holds no
  // levels.
  try {
    Game game(options, out);
    return game.Play();
  } catch (const std::exception& e) {
    out << "cannot start the game: " << e.what() << std::endl;
    Report report;
    report.startFailed = true;
    return report;
  }
}

}  // namespace contrail::autoplay
