/*
 * Builds the gameplay scene in code and gives tests short ways to start it, kill things in it and
 * read what it did. Boot loads the scene by name, which runs BuildGamePlay through the registered
 * function; that copies the test's choices into the scene and keeps references to what it made. A
 * later load of the same scene builds it again and points those references at the new objects.
 */
#include "level/level_scene_fixture.h"

#include "data/game_data_handler.h"
#include "data/sound_manager.h"
#include "menu/menu_scene_fixture.h"
#include "platform/core/scene_object.h"
#include "platform/kits/aircraft.h"
#include "platform/kits/damage.h"

namespace contrail::testing {

void LevelSceneTest::RegisterScenes(SceneRegistry& scenes) {
  scenes.Register("Menu", 1, [](World& w) { w.CreateObject("MenuRoot"); });
  scenes.Register("GamePlay", 2, [this](World& w) { BuildGamePlay(w); });
}

void LevelSceneTest::Boot() {
  // A save the test has already filled is kept; otherwise the menu fixture's save is used.
  if (save.data.levelModel.empty()) save = MenuSave();
  engine->prefs.SetInt("IsSoundOn", 1);
  // A failed ASSERT returns from Boot only, so the calling test would still go on to its next
  // line.
  ASSERT_TRUE(world().BootScene("GamePlay"));
  Frames(1);
}

void LevelSceneTest::BuildGamePlay(World& w) {
  SceneObject& data = w.CreateObject("GameManagerT20");
  data.AddComponent<GameDataHandler>().gameData = save;
  GameManagerT20& selection = data.AddComponent<GameManagerT20>();
  selection.levelNo = levelNo;
  selection.selectedCharacter = plane;

  SoundManager& sound = AddTestSoundManager(w);
  sound.gameplaySound = TestClip("GameplayTheme");
  sound.Failed = TestClip("LevelFailed");
  sound.Complete = TestClip("LevelComplete");

  SceneObject& canvas = w.CreateObject("Canvas");
  const auto panel = [&](const char* name) -> Ref<SceneObject> {
    SceneObject& made = w.CreateObject(name, &canvas);
    made.SetActive(false);
    return made;
  };
  const auto label = [&](const char* name) -> Ref<TextLabel> {
    return w.CreateObject(name, &canvas).AddComponent<TextLabel>();
  };
  pause = panel("PauseMenu");
  fail = panel("gameoverMenu");
  complete = panel("levelCompleteMenu");
  objective = panel("levelObjMenu");
  objective->SetActive(true);
  tutorial = panel("TutorialDialogue");
  rate = panel("rateUS");
  score = label("Score");
  kills = label("Kills");
  timeTaken = label("Timetaken");
  failScore = label("failScore");
  failKills = label("FailKills");
  failTime = label("FailTimeTaken");

  timming& clock = w.CreateObject("timming").AddComponent<timming>();
  clock.count = timerStart;
  clock.textTime = label("textTime");
  timer = clock;

  // The restart buttons load this scene again on the same fixture. Without clearing, the lists
  // would grow to 18 levels and 6 planes, with the old scene's entries first.
  levels.clear();
  planes.clear();
  // The levels are left active and the planes below are made inactive, so the controller has to
  // switch levels off and a plane on.
  for (int i = 0; i < 9; ++i) levels.push_back(w.CreateObject("Level" + std::to_string(i)));
  for (int i = 0; i < 3; ++i) {
    SceneObject& made = w.CreateObject("Plane" + std::to_string(i));
    made.SetTag("Player");
    made.SetActive(false);
    made.AddComponent<EngineSound>();
    made.AddComponent<DamageManager>();
    planes.push_back(made);
  }

  GameManager& manager = w.CreateObject("GameManager").AddComponent<GameManager>();
  manager.levelIndex = editorLevelIndex;
  manager.PauseMenu = pause;
  manager.gameoverMenu = fail;
  manager.levelCompleteMenu = complete;
  manager.levelObjMenu = objective;
  manager.TutorialDialogue = tutorial;
  manager.rateUS = rate;
  manager.Vehicle = planes;
  manager.Levels = levels;
  manager.Score = score;
  manager.Kills = kills;
  manager.Timetaken = timeTaken;
  manager.failScore = failScore;
  manager.FailKills = failKills;
  manager.FailTimeTaken = failTime;
  controller = manager;
}

// Keeps the log's order and drops plain log lines and errors. No channel name is the start of
// another, so a line is added at most once.
std::vector<std::string> LevelSceneTest::Effects() const {
  std::vector<std::string> effects;
  for (const std::string& line : logged.lines())
    for (const char* channel : {"ad: ", "sound: ", "music: ", "audio: ", "url: ", "scene: "})
      if (line.starts_with(channel)) effects.push_back(line);
  return effects;
}

void LevelSceneTest::KillEnemy() {
  SceneObject& enemy = world().CreateObject("Enemy", levels[levelNo].TryGet());
  // The tag comes before the damage because the hit kills at once: the kill is counted before
  // ApplyDamage returns, with no frame in between.
  enemy.SetTag("Enemy");
  enemy.AddComponent<DamageManager>().ApplyDamage(1000);
}

void LevelSceneTest::KillPlayer() {
  planes[plane]->GetComponent<DamageManager>()->ApplyDamage(1000);
}

// The plane must still exist; after KillPlayer its Ref is empty.
float LevelSceneTest::EngineVolume(int index) const {
  return planes[index]->GetComponent<EngineSound>()->masterVolume;
}

}  // namespace contrail::testing
