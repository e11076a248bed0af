#pragma once
// A gameplay scene made in code: the save owner and selection manager, a
// sound manager, the level controller with its panels and labels, nine level
// roots, three planes (tagged "Player", each with an engine sound and a
// damage manager), the mission timer and an empty menu scene to go back to.
#include <string>
#include <vector>

#include "data/game_manager_t20.h"
#include "data/save_data.h"
#include "level/game_manager.h"
#include "level/timming.h"
#include "platform/ui/widgets.h"
#include "support/engine_test.h"

namespace contrail::testing {

class LevelSceneTest : public EngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override;

  // Loads "GamePlay" and runs its first frame.
  void Boot();
  // Frames of 1/60 s until `seconds` of real time have passed.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  GameManager& Controller() { return *controller; }
  GameManagerT20& Selection() { return *GameManagerT20::Instance(); }
  // What the player would see and hear, in order: "ad", "sound", "music",
  // "audio", "url" and "scene" lines.
  std::vector<std::string> Effects() const;
  // An enemy with a damage manager under the chosen level, shot down at once.
  void KillEnemy();
  void KillPlayer();
  float EngineVolume(int plane) const;

  // The scene's contents, changed by a test before Boot.
  GameData save;
  int levelNo = 0;
  int plane = 1;
  int editorLevelIndex = 7;
  float timerStart = 100;

  Ref<GameManager> controller;
  Ref<timming> timer;
  Ref<SceneObject> pause, fail, complete, objective, tutorial, rate;
  std::vector<Ref<SceneObject>> levels, planes;
  Ref<TextLabel> score, kills, timeTaken, failScore, failKills, failTime;

 private:
  void BuildGamePlay(World& w);
};

}  // namespace contrail::testing
