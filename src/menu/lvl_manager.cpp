/*
 * Shows which classic levels are open and starts the one chosen. OnCreate claims the shared
 * instance and hides the loading picture, then the first frame starts the music and sets the
 * locks. LevelSelected stores its pick before loading the scene, while LoadLevel leaves the stored
 * pick as it is.
 */
#include "menu/lvl_manager.h"

#include <algorithm>

#include "data/play_sound.h"
#include "data/pref_keys.h"
#include "data/store_page.h"
#include "platform/core/world.h"
#include "platform/engine.h"

namespace contrail {

void LVLManager::OnCreate() {
  instance.Claim(*this);
  loadingImg->SetActive(false);
}

void LVLManager::OnFirstFrame() {
  play_sound::Music(&SoundManager::Extraclip);
  updateGui();
}

// Shows every lock first, then lifts the leading ones, so it can be called again at any time. With
// five locks, a stored count of 2 lifts the first two and a count of 7 lifts three.
void LVLManager::updateGui() {
  for (Ref<SceneObject>& lock : LevelLock)
    if (SceneObject* shown = lock.TryGet()) shown->SetActive(true);
  const int lifted = std::min(kMaxLiftedLocks, static_cast<int>(LevelLock.size()));
  for (int i = 0; i < engine().prefs.GetInt(pref_keys::kMaxPlayed, 0) && i < lifted; ++i)
    if (SceneObject* lock = LevelLock[static_cast<std::size_t>(i)].TryGet()) lock->SetActive(false);
}

void LVLManager::LevelSelected(int selected) {
  engine().prefs.SetInt(pref_keys::kLevelIndex, selected);
  loadingImg->SetActive(true);
  world().LoadScene(kNextSceneIndex);
}

void LVLManager::LoadLevel() {
  loadingImg->SetActive(true);
  play_sound::Click();
  world().LoadScene(kNextSceneIndex);
}

void LVLManager::OnButtonClick(const std::string& ButtonName) {
  play_sound::Click();
  if (ButtonName == "Settings") {
    SettingsBg->SetActive(true);
  } else if (ButtonName == "More") {
    OpenStorePage("level_more_games_url");
  } else if (ButtonName == "Back") {
    levelSelectioMenu->SetActive(false);
    CarSelectionMenu->SetActive(true);
  }
  // "next", "previous" and any other name: the click is all.
}

}  // namespace contrail
