/*
 * Carries a level from its setup to a single ending. Creation adds the death hook and activates
 * the level and plane; the first frame resets the counters, claims the shared instance and sets
 * engine volume and pitch. After that a player's death, an empty tank, a completed level and a
 * completed tutorial all pass through BeginEnding, which lets the first one through. The fail and
 * complete endings are sequences that wait, fill their panel, freeze the clock and leave the
 * advert to a further sequence. Buttons arrive by name and act on the clock, the audio, the
 * preferences, the panels or the scene.
 */
#include "level/game_manager.h"

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <utility>

#include "combat/chase_enemy.h"
#include "data/game_manager_t20.h"
#include "data/play_sound.h"
#include "data/pref_keys.h"
#include "data/sound_manager.h"
#include "data/store_page.h"
#include "level/timming.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/kits/aircraft.h"
#include "platform/kits/damage.h"
#include "platform/ui/widgets.h"

namespace contrail {
namespace {

// A panel without a live object is skipped, so callers need not check which panels the scene has
// set.
void SetShown(const Ref<SceneObject>& panel, bool shown) {
  if (SceneObject* live = panel.TryGet()) live->SetActive(shown);
}

void Show(const Ref<TextLabel>& label, const std::string& text) {
  if (TextLabel* live = label.TryGet()) live->text = text;
}

// The scene must hold an entry for every index the selection manager can
// give; one it lacks is reported and leaves nothing active.
SceneObject* EntryAt(const std::vector<Ref<SceneObject>>& table, int index, const char* what) {
  if (index < 0 || static_cast<std::size_t>(index) >= table.size() ||
      !table[static_cast<std::size_t>(index)]) {
    log::Error(std::string("GameManager: no ") + what + " " + std::to_string(index));
    return nullptr;
  }
  return table[static_cast<std::size_t>(index)].TryGet();
}

// Without a timer the text is empty, which leaves the time on the end panel blank.
std::string TimeTaken() {
  timming* timer = timming::Instance();
  return timer ? timer->timeTaken : std::string();
}

void SetTimeScale(float scale) { engine().world.clock.timeScale = scale; }
void SetAudioPaused(bool paused) { engine().audio.SetPaused(paused); }

}  // namespace

void GameManager::OnCreate() {
  // The hook captures a checked reference instead of a bare this, so a call that finds the
  // controller gone does nothing. The returned id is what OnDestroy needs to remove the hook
  // again.
  deathHook_ =
      DamageManager::AddDeathHook(world(), [self = Ref<GameManager>(*this)](DamageManager& dying) {
        if (GameManager* live = self.TryGet()) live->OnDeath(dying);
      });
  LevelManager();
}

void GameManager::OnDestroy() { DamageManager::RemoveDeathHook(world(), deathHook_); }

void GameManager::LevelManager() {
  // Every level is hidden first, so whatever the scene was saved with, the chosen one alone ends
  // up active.
  for (const Ref<SceneObject>& level : Levels) SetShown(level, false);
  log::Info("playing level " + std::to_string(levelIndex));
  int plane = 0;
  if (GameManagerT20* selection = GameManagerT20::Instance()) {
    levelIndex = selection->levelNo;
    plane = selection->selectedCharacter;
  } else {
    log::Error("GameManager: no selection manager; playing level " + std::to_string(levelIndex) +
               " with plane 0");
  }
  // This stays null when the index has no entry. The first frame uses it for the engine volume and
  // the pitch setting, so it has to be filled in here, during creation; both of those skip a null
  // plane.
  PlayerBus = EntryAt(Vehicle, plane, "plane");
  if (SceneObject* level = EntryAt(Levels, levelIndex, "level")) level->SetActive(true);
  SetShown(PlayerBus, true);
}

void GameManager::OnFirstFrame() {
  individualCoins = 0;
  KillCount = 0;
  play_sound::Music(&SoundManager::gameplaySound);
  // OnDeath compares itself with the held instance, so deaths before this claim are not counted.
  instance.Claim(*this);
  SetEngineVolume(0.5f);
  ApplyInvertControl();
}

// The exchange returns the old flag while setting the new one: the first call sees false and
// returns true, and each later call sees true and returns false. Callers must therefore ask once
// and act on the answer, since asking already uses up the ending.
bool GameManager::BeginEnding() { return !std::exchange(ending_, true); }

void GameManager::HideHudControls() {
  for (const Ref<SceneObject>& control : HudControls) SetShown(control, false);
}

// A negative "InvertControl" (the pause panel's button alternates 1 and -1)
// turns the pitch of every stick over.
void GameManager::ApplyInvertControl() {
  if (!PlayerBus) return;
  const bool inverted = engine().prefs.GetInt(pref_keys::kInvertControl) < 0;
  if (auto* stick = PlayerBus->GetComponent<StickInput>()) stick->invertPitch = inverted;
}

void GameManager::SetEngineVolume(float volume) {
  if (!PlayerBus) return;  // the kit's death handling may have removed the plane
  if (auto* sound = PlayerBus->GetComponentInChildren<EngineSound>()) sound->masterVolume = volume;
}

void GameManager::OnDeath(DamageManager& dying) {
  // Only the controller in charge counts, so a second one never doubles a kill.
  if (instance.held() != this) return;
  const std::string& tag = dying.object().tag();
  if (tag == "Player") {
    // Only the sequence depends on BeginEnding. The health bar below is emptied even when the
    // level has already ended.
    if (BeginEnding()) StartSequence("FailedCor", FailedCor());
    if (auto* chase = dying.object().GetComponent<chaseEnemy>(); chase && chase->PlayerHealthbar)
      chase->PlayerHealthbar->fillAmount = 0;
  } else if (tag == "Enemy") {
    ++KillCount;
  }
}

void GameManager::GameOver() {
  if (BeginEnding()) StartSequence("FailedCor", FailedCor());
}

void GameManager::FillEndLabels(const Ref<TextLabel>& score, const Ref<TextLabel>& kills,
                                const Ref<TextLabel>& time) {
  // The score is worked out here from the kills, not collected during play: 7 kills give 7 * 50 =
  // 350.
  individualCoins = KillCount * kScorePerKill;
  Show(score, std::to_string(individualCoins));
  Show(kills, std::to_string(KillCount));
  Show(time, TimeTaken());
}

Sequence GameManager::FailedCor() {
  // This wait is in game time, so the level keeps running behind it. An enemy that dies in these
  // two seconds still raises KillCount and shows up in the labels, which are filled afterwards.
  co_await WaitSeconds{2};
  HideHudControls();
  SetShown(gameoverMenu, true);
  FillEndLabels(failScore, FailKills, FailTimeTaken);
  play_sound::Music(&SoundManager::Failed);
  SetTimeScale(0);
  // A separate sequence does the waiting for the advert, so the engine sound below is silenced at
  // once and not two seconds later.
  StartSequence("ShowDelayedEndAd", ShowDelayedEndAd());
  SetEngineVolume(0);
}

void GameManager::LevelComplete() {
  if (!BeginEnding()) return;
  StartSequence("completedCor", completedCor());
  // Starts right away, while the panel and the frozen clock follow two seconds later in
  // completedCor.
  play_sound::Music(&SoundManager::Complete);
}

Sequence GameManager::completedCor() {
  co_await WaitSeconds{2};
  HideHudControls();
  // Failures in here are logged and not thrown, so the save, the panel and the freeze below are
  // still reached.
  UnlockNextLevel();
  engine().prefs.SetInt(pref_keys::kMaxPlayed, levelIndex + 1);
  engine().prefs.Save();
  SetShown(levelCompleteMenu, true);
  ShowRateIfNotRated();
  FillEndLabels(Score, Kills, Timetaken);
  play_sound::Music(&SoundManager::Complete);
  SetTimeScale(0);
  SetEngineVolume(0);
  StartSequence("ShowDelayedEndAd", ShowDelayedEndAd());
}

void GameManager::UnlockNextLevel() {
  GameManagerT20* selection = GameManagerT20::Instance();
  if (!selection) {
    log::Error("GameManager: no selection manager; no level unlocked");
    return;
  }
  // The selection manager leaves the save alone after the last level.
  try {
    // Passes the selection manager's own level number, not levelIndex, which the Next button
    // raises.
    selection->UnlockNextLevel(selection->levelNo);
  } catch (const std::exception& e) {
    log::Error(std::string("GameManager: ") + e.what());
  }
}

Sequence GameManager::ShowDelayedEndAd() {
  // Both callers have set the time scale to 0 by now; a wait in game time would not finish until
  // something set the clock going again.
  co_await WaitRealSeconds{2};
  engine().adverts.ShowInterstitial(kEndAdPlacement);
}

void GameManager::ShowRateIfNotRated() {
  if (!engine().prefs.HasKey(pref_keys::kIsRated)) SetShown(rateUS, true);
}

void GameManager::TutorialCompleted() {
  // This ending has no sequence: the panel and the freeze come within the same call, with no score
  // labels and no advert. It shares the flag with the other endings, so a crash afterwards cannot
  // bring up the fail panel.
  if (!BeginEnding()) return;
  engine().prefs.SetInt(pref_keys::kTutorial, 1);
  HideHudControls();
  SetShown(TutorialDialogue, true);
  SetTimeScale(0);
  engine().prefs.SetInt(pref_keys::kMaxPlayed, 1);
  SetEngineVolume(0);
  play_sound::Music(&SoundManager::Complete);
  UnlockNextLevel();
  ShowRateIfNotRated();
}

void GameManager::RateUS() {
  OpenStorePage("rate_url");
  engine().prefs.SetInt(pref_keys::kIsRated, 1);
}

void GameManager::OnButtonClick(std::string btnType) {
  PreferenceStore& prefs = engine().prefs;
  World& w = world();
  if (btnType == "Pause") {
    const SceneObject* pause = PauseMenu.TryGet();
    if (pause && pause->activeSelf()) return;  // already paused: Resume gives back the first
    // Must be read before the freeze below; the other way round it would store 0 and Resume would
    // leave the game standing still.
    scaleBeforePause_ = w.clock.timeScale;
    SetTimeScale(0);
    SetShown(PauseMenu, true);
    SetAudioPaused(true);
    engine().adverts.ShowInterstitial(kEndAdPlacement);
  } else if (btnType == "Resume") {
    // An end, objective or lesson panel under the pause panel keeps its freeze.
    SetTimeScale(scaleBeforePause_);
    SetShown(PauseMenu, false);
    SetAudioPaused(false);
  } else if (btnType == "RestartFromPause" || btnType == "RestartFromFailed") {
    // The time scale and the audio pause are held by the engine, not by this component, so each
    // button that loads a scene puts them back itself.
    SetTimeScale(1);
    SetAudioPaused(false);
    w.LoadScene(w.activeSceneIndex());
  } else if (btnType == "RestartFromTutorial") {
    prefs.SetInt(pref_keys::kTutorial, 1);
    SetTimeScale(1);
    SetAudioPaused(false);
    w.LoadScene(w.activeSceneIndex());
  } else if (btnType == "Main" || btnType == "MainFromPause") {
    SetAudioPaused(false);
    SetTimeScale(1);
    w.LoadScene(kMenuBuildIndex);
  } else if (btnType == "MainFromTutorial") {
    SetAudioPaused(false);
    SetTimeScale(1);
    prefs.SetInt(pref_keys::kTutorial, 1);
    w.LoadScene(kMenuBuildIndex);
  } else if (btnType == "StartLesson") {
    SetTimeScale(1);
    SetShown(levelObjMenu, false);
  } else if (btnType == "Invert") {
    // With nothing stored, 1 is written first so that there is a value to negate: the first press
    // stores -1 and inverts the pitch, the second stores 1 and turns it back.
    if (!prefs.HasKey(pref_keys::kInvertControl)) {
      prefs.SetInt(pref_keys::kInvertControl, 1);
      log::Info(std::to_string(prefs.GetInt(pref_keys::kInvertControl)));
    }
    const int stored = prefs.GetInt(pref_keys::kInvertControl);
    // The lowest int has no negation; a store holding it flips to the highest.
    prefs.SetInt(pref_keys::kInvertControl, stored == std::numeric_limits<int>::min()
                                                ? std::numeric_limits<int>::max()
                                                : -stored);
    // Applied to the current plane at once, so the change needs no restart.
    ApplyInvertControl();
  } else if (btnType == "Next") {
    SetShown(levelCompleteMenu, false);
    // After level 3 this saves 4 and goes to the menu scene; the next level is not loaded from
    // here.
    ++levelIndex;
    prefs.SetInt(pref_keys::kLevelIndex, levelIndex);
    w.LoadScene(kMenuBuildIndex);
    SetTimeScale(1);
  } else {
    return;  // not one of the level's buttons: no sound either
  }
  // Shared by the recognised buttons, except a Pause pressed while the pause panel is already up,
  // which returned earlier without a click.
  play_sound::Click();
}

}  // namespace contrail
