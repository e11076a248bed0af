#pragma once
// The level controller: activates the chosen level and plane, takes the
// in-level buttons by name, counts kills, and ends the level with the fail or
// the complete panel (score, kills, time taken), the end music, frozen time,
// the next level unlocked and an interstitial two seconds of real time later.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/sequence.h"
#include "platform/shared_instance.h"

namespace contrail {

class DamageManager;
class SceneObject;
class TextLabel;

class GameManager : public Component {
 public:
  // Before the mission components, whose first frames read the shared instance.
  static constexpr int kExecutionOrder = -50;
  static constexpr int kEndAdPlacement = 6;
  static constexpr int kMenuBuildIndex = 1;
  static constexpr int kScorePerKill = 50;

  // Set on the first frame when no live controller holds it.
  static GameManager* Instance() { return instance.held(); }

  Ref<SceneObject> PauseMenu;
  Ref<SceneObject> gameoverMenu;
  Ref<SceneObject> levelCompleteMenu;
  Ref<SceneObject> levelObjMenu;
  Ref<SceneObject> TutorialDialogue;
  Ref<SceneObject> rateUS;
  std::vector<Ref<SceneObject>> Vehicle;  // index = plane index
  std::vector<Ref<SceneObject>> Levels;   // index = level number
  Ref<SceneObject> PlayerBus;             // the plane flown in this level
  int levelIndex = 0;
  int KillCount = 0;
  int individualCoins = 0;
  Ref<TextLabel> Score, Kills, Timetaken;
  Ref<TextLabel> failScore, FailKills, FailTimeTaken;
  // The flight HUD's controls (fire, chase, stick, boost, pause): hidden
  // behind the end panels, so nothing there is pressed by mistake.
  std::vector<Ref<SceneObject>> HudControls;

  void LevelManager();
  void GameOver();
  Sequence FailedCor();
  void LevelComplete();
  Sequence completedCor();
  Sequence ShowDelayedEndAd();
  void TutorialCompleted();
  void OnButtonClick(std::string btnType);
  void RateUS();

  // Adds the death hook to the damage kit, then activates level and plane.
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  // The death hook: a dying player fails the level, a dying enemy is a kill.
  void OnDeath(DamageManager& dying);
  void UnlockNextLevel();
  void SetEngineVolume(float volume);
  void FillEndLabels(const Ref<TextLabel>& score, const Ref<TextLabel>& kills,
                     const Ref<TextLabel>& time);
  void ShowRateIfNotRated();
  // The first end of a level wins: a crash after the win, or fuel running out
  // behind the fail panel, starts no second ending.
  bool BeginEnding();
  void HideHudControls();
  void ApplyInvertControl();

  static inline SharedInstance<GameManager> instance;
  std::uint64_t deathHook_ = 0;
  bool ending_ = false;
  // What Resume gives back: 0 when a panel under the pause panel froze time.
  float scaleBeforePause_ = 1;
};

}  // namespace contrail
