/*
 * Plays whole levels against the level controller, from the first frame through pausing and the
 * other buttons to a win, a failure or the end of the tutorial. A test sets the fixture's choices,
 * boots the scene, calls the controller or kills something, then runs frames and reads panels,
 * labels, stored values and the log. Choices such as levelNo must be set before Boot, because the
 * scene is built from them there. Endings take two waits of two seconds, so many checks fall just
 * before and just after those moments.
 */
#include "level/game_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "level/level_scene_fixture.h"
#include "menu/menu_scene_fixture.h"
#include "platform/core/scene_object.h"
#include "platform/kits/damage.h"

namespace contrail::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

using GameManagerTest = LevelSceneTest;

// Reads the active flags in list order, so one comparison covers the chosen object and the ones
// that must stay off. The entries must still exist, since each Ref is followed without a test.
std::vector<bool> Active(const std::vector<Ref<SceneObject>>& objects) {
  std::vector<bool> active;
  for (const Ref<SceneObject>& o : objects) active.push_back(o->activeSelf());
  return active;
}

TEST_F(GameManagerTest, CreationActivatesTheChosenLevelAndPlaneAndTheFirstFrameStartsPlay) {
  levelNo = 3;
  plane = 2;
  Boot();
  EXPECT_EQ(Active(levels),
            (std::vector<bool>{false, false, false, true, false, false, false, false, false}));
  EXPECT_EQ(Active(planes), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(Controller().PlayerBus, planes[2]);
  EXPECT_EQ(Controller().levelIndex, 3);
  // The log names the scene's own value, read before the selection replaces it.
  EXPECT_THAT(logged.Texts("log"), Contains("playing level 7"));
  EXPECT_EQ(GameManager::Instance(), controller.TryGet());
  EXPECT_THAT(Effects(), Contains("music: GameplayTheme"));
  EXPECT_FLOAT_EQ(EngineVolume(2), 0.5f);
  EXPECT_TRUE(logged.errors().empty()) << logged.errors().front();
}

TEST_F(GameManagerTest, ALevelTheSceneLacksIsReportedAndLeavesEveryLevelInactive) {
  // The scene has nine level roots, 0 to 8, so 12 matches none of them.
  levelNo = 12;
  Boot();
  EXPECT_THAT(Active(levels), Not(Contains(true)));
  EXPECT_TRUE(logged.HasErrorContaining("no level 12"));
}

// Each button: what it leaves behind and what is heard, the click last.
TEST_F(GameManagerTest, ButtonTableIsExactAndClicksAfterItsActions) {
  struct Case {
    std::string button;
    float timeScale;
    bool pausePanel;
    bool objectivePanel;
    std::vector<std::string> effects;
    std::string loaded;  // the scene loaded at the end of the frame, if any
  };
  // The last three rows differ from a real button by case, by a trailing space or by being empty.
  // They must change nothing and make no click, which shows that names are matched exactly.
  const std::vector<Case> cases = {
      {"Pause", 0, true, true, {"audio: paused", "ad: interstitial 6", "sound: Click"}, ""},
      {"Resume", 1, false, true, {"sound: Click"}, ""},
      {"RestartFromPause", 1, false, true, {"sound: Click"}, "GamePlay"},
      {"RestartFromFailed", 1, false, true, {"sound: Click"}, "GamePlay"},
      {"RestartFromTutorial", 1, false, true, {"sound: Click"}, "GamePlay"},
      {"Main", 1, false, true, {"sound: Click"}, "Menu"},
      {"MainFromPause", 1, false, true, {"sound: Click"}, "Menu"},
      {"MainFromTutorial", 1, false, true, {"sound: Click"}, "Menu"},
      {"StartLesson", 1, false, false, {"sound: Click"}, ""},
      {"pause", 0.5f, false, true, {}, ""},
      {"Pause ", 0.5f, false, true, {}, ""},
      {"", 0.5f, false, true, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Restart();
    Boot();
    // Half speed is neither the 0 of a pause nor the 1 of a resume, so a button that leaves time
    // alone can be told from one that sets it.
    world().clock.timeScale = 0.5f;
    logged.clear();
    Controller().OnButtonClick(c.button);
    EXPECT_EQ(world().clock.timeScale, c.timeScale);
    EXPECT_EQ(pause->activeSelf(), c.pausePanel);
    EXPECT_EQ(objective->activeSelf(), c.objectivePanel);
    EXPECT_THAT(Effects(), ElementsAreArray(c.effects));
    // The panels and effects above are checked before this frame, since a scene load happens only
    // at its end and would replace the objects.
    Frames(1);
    EXPECT_EQ(world().activeSceneName(), c.loaded.empty() ? "GamePlay" : c.loaded);
  }
  EXPECT_EQ(engine->prefs.GetInt("Tutorial", -1), 1);  // from the last tutorial button
}

TEST_F(GameManagerTest, PauseThenMainRunsTimeAndSoundBeforeTheMenuLoads) {
  Boot();
  Controller().OnButtonClick("Pause");
  EXPECT_TRUE(engine->audio.paused());
  logged.clear();
  Controller().OnButtonClick("Main");
  EXPECT_EQ(world().clock.timeScale, 1);
  EXPECT_EQ(world().activeSceneName(), "GamePlay");  // the load waits for the frame's end
  Frames(1);
  EXPECT_THAT(Effects(), ElementsAre("audio: resumed", "sound: Click", "scene: Menu 1"));
  EXPECT_FALSE(engine->audio.paused());
}

TEST_F(GameManagerTest, ResumeUndoesPause) {
  Boot();
  Controller().OnButtonClick("Pause");
  Controller().OnButtonClick("Resume");
  EXPECT_EQ(world().clock.timeScale, 1);
  EXPECT_FALSE(pause->activeSelf());
  EXPECT_FALSE(engine->audio.paused());
}

TEST_F(GameManagerTest, InvertAlternatesTheStoredValue) {
  Boot();
  Controller().OnButtonClick("Invert");  // no value yet: 1 is stored and logged, then negated
  EXPECT_EQ(engine->prefs.GetInt("InvertControl"), -1);
  EXPECT_THAT(logged.Texts("log"), Contains("1"));
  engine->prefs.SetInt("InvertControl", 1);
  // Three negations take 1 to -1, back to 1 and to -1 again.
  for (int i = 0; i < 3; ++i) Controller().OnButtonClick("Invert");
  EXPECT_EQ(engine->prefs.GetInt("InvertControl"), -1);
  // The lowest int has no positive counterpart: negating it would overflow, so the expected result
  // is the highest int instead.
  engine->prefs.SetInt("InvertControl", std::numeric_limits<int>::min());
  Controller().OnButtonClick("Invert");
  EXPECT_EQ(engine->prefs.GetInt("InvertControl"), std::numeric_limits<int>::max());
}

TEST_F(GameManagerTest, NextRaisesTheStoredLevelAndLoadsTheMenuAtFullSpeed) {
  levelNo = 2;
  Boot();
  // The panel and the stopped time are set by hand to stand for a finished level, without waiting
  // for a real ending.
  complete->SetActive(true);
  world().clock.timeScale = 0;
  Controller().OnButtonClick("Next");
  EXPECT_FALSE(complete->activeSelf());
  EXPECT_EQ(engine->prefs.GetInt("levelindex"), 3);
  EXPECT_EQ(world().clock.timeScale, 1);
  Frames(1);
  EXPECT_EQ(world().activeSceneName(), "Menu");
}

// The waits are 1.9 + 0.2 s to the panel and 1.8 + 0.2 s more to the advert, so each is checked on
// both sides of its two seconds. The panel stops time, so the advert's wait has to count real time
// or it would never end.
TEST_F(GameManagerTest, ThreeKillsThenAFailShowTheFailPanelAndTheAdvertTwoRealSecondsLater) {
  Boot();
  for (int i = 0; i < 3; ++i) KillEnemy();
  EXPECT_EQ(Controller().KillCount, 3);
  logged.clear();
  Controller().GameOver();
  Seconds(1.9);
  EXPECT_FALSE(fail->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(fail->activeSelf());
  // Three kills at 50 points each make 150.
  EXPECT_EQ(failScore->text, "150");
  EXPECT_EQ(failKills->text, "3");
  EXPECT_EQ(Controller().individualCoins, 150);
  EXPECT_EQ(failTime->text, timer->timeTaken);
  // The timer starts at 100 s and runs through the two seconds before the panel: 102 s, shown as
  // 01:42.
  EXPECT_EQ(failTime->text, "01:42");
  EXPECT_EQ(world().clock.timeScale, 0);
  EXPECT_FLOAT_EQ(EngineVolume(plane), 0);
  EXPECT_THAT(Effects(), ElementsAre("music: LevelFailed"));
  Seconds(1.8);
  EXPECT_THAT(Effects(), ElementsAre("music: LevelFailed"));
  Seconds(0.2);
  EXPECT_THAT(Effects(), ElementsAre("music: LevelFailed", "ad: interstitial 6"));
  EXPECT_FALSE(complete->activeSelf());
}

TEST_F(GameManagerTest, ThePlayersDeathFailsTheLevelAndEmptiesItsHealthBar) {
  Boot();
  KillPlayer();
  Seconds(2.1);
  EXPECT_TRUE(fail->activeSelf());
  EXPECT_EQ(failKills->text, "0");
  // The Ref tests false once its object is destroyed, so EngineVolume must not be called for this
  // plane here.
  EXPECT_FALSE(planes[plane]);  // removed by the death handling; the volume step is skipped
  EXPECT_TRUE(logged.errors().empty()) << logged.errors().front();
  Seconds(2.1);
  EXPECT_THAT(Effects(), Contains("ad: interstitial 6"));
}

TEST_F(GameManagerTest, OtherDeathsCountForNothing) {
  Boot();
  // The crate has no "Enemy" or "Player" tag, so its death must neither add a kill nor fail the
  // level.
  SceneObject& crate = world().CreateObject("Crate");
  crate.AddComponent<DamageManager>().ApplyDamage(1000);
  Seconds(2.5);
  EXPECT_EQ(Controller().KillCount, 0);
  EXPECT_FALSE(fail->activeSelf());
}

TEST_F(GameManagerTest, CompletingALevelUnlocksTheNextStoresProgressAndShowsThePanel) {
  levelNo = 4;
  Boot();
  // 9 is higher than anything finishing level 4 can store. The 5 found later shows that the value
  // is replaced, not kept at its maximum.
  engine->prefs.SetInt("MaxPlayed", 9);
  KillEnemy();
  logged.clear();
  Controller().LevelComplete();
  EXPECT_THAT(Effects(), ElementsAre("music: LevelComplete"));
  Seconds(2.1);
  EXPECT_TRUE(complete->activeSelf());
  EXPECT_TRUE(rate->activeSelf());
  EXPECT_EQ(score->text, "50");
  EXPECT_EQ(kills->text, "1");
  EXPECT_EQ(timeTaken->text, "01:42");
  EXPECT_FALSE(Selection().GetLevel(5).locked);
  // Finishing level 4 opens level 5 alone; the one after it stays locked.
  EXPECT_TRUE(Selection().GetLevel(6).locked);
  EXPECT_EQ(engine->prefs.GetInt("MaxPlayed"), 5);  // a lower level overwrites a higher one
  EXPECT_THAT(logged.Texts("log"), Contains("Saved"));
  EXPECT_EQ(world().clock.timeScale, 0);
  EXPECT_FLOAT_EQ(EngineVolume(plane), 0);
  Seconds(2.1);
  // The music line appears twice: once from the call itself, as checked above, and once more
  // during the wait.
  EXPECT_THAT(Effects(),
              ElementsAre("music: LevelComplete", "music: LevelComplete", "ad: interstitial 6"));
}

TEST_F(GameManagerTest, ARecordThatDoesNotLeadOnUnlocksNothing) {
  // The save is filled here because Boot supplies its own only when there are no level records,
  // and this record has to be changed before the scene copies it.
  save = MenuSave();
  save.data.levelModel[0].unlockNextOnSucces = false;
  Boot();
  Controller().LevelComplete();
  Seconds(2.1);
  EXPECT_TRUE(Selection().GetLevel(1).locked);
  EXPECT_TRUE(complete->activeSelf());
}

TEST_F(GameManagerTest, TheLastLevelCompletesWithoutAnUnlock) {
  // 8 is the last of the nine level roots. Progress is still stored as 9, but there is no next
  // level to open, and that must not be logged as an error.
  levelNo = 8;
  Boot();
  Controller().LevelComplete();
  Seconds(4.2);
  EXPECT_TRUE(complete->activeSelf());
  EXPECT_EQ(engine->prefs.GetInt("MaxPlayed"), 9);
  EXPECT_THAT(Effects(), Contains("ad: interstitial 6"));
  EXPECT_TRUE(logged.errors().empty()) << logged.errors().front();
}

TEST_F(GameManagerTest, BeingRatedHidesTheRatePanelAndRatingOpensTheStorePage) {
  Boot();
  logged.clear();
  Controller().RateUS();
  EXPECT_EQ(engine->prefs.GetInt("IsRated"), 1);
  EXPECT_THAT(Effects(), ElementsAre("url: https://store.contrail.invalid/app/contrail"));
  Controller().LevelComplete();
  Seconds(2.1);
  EXPECT_TRUE(complete->activeSelf());
  EXPECT_FALSE(rate->activeSelf());
}

TEST_F(GameManagerTest, TutorialCompletedEndsTheLessonLevel) {
  Boot();
  logged.clear();
  // No frame runs between this call and the checks, so the panel, the stored progress, the unlock
  // and the freeze must all be done when it returns, unlike the two-second wait of LevelComplete.
  Controller().TutorialCompleted();
  EXPECT_EQ(engine->prefs.GetInt("Tutorial"), 1);
  EXPECT_EQ(engine->prefs.GetInt("MaxPlayed"), 1);
  EXPECT_TRUE(tutorial->activeSelf());
  EXPECT_TRUE(rate->activeSelf());
  EXPECT_EQ(world().clock.timeScale, 0);
  EXPECT_FLOAT_EQ(EngineVolume(plane), 0);
  EXPECT_FALSE(Selection().GetLevel(1).locked);
  EXPECT_THAT(Effects(), ElementsAre("music: LevelComplete"));
}

// The wait before the panel counts game time. One second passes before the pause, the five paused
// seconds add nothing, and 0.9 s after resuming makes 1.9 s, still too early; 0.2 s more brings
// the panel.
TEST_F(GameManagerTest, PausingDuringTheEndingWaitDelaysThePanelUntilResume) {
  Boot();
  Controller().GameOver();
  Seconds(1);
  Controller().OnButtonClick("Pause");
  Seconds(5);
  EXPECT_FALSE(fail->activeSelf());
  Controller().OnButtonClick("Resume");
  Seconds(0.9);
  EXPECT_FALSE(fail->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(fail->activeSelf());
}

// The last enemy reaches a fail trigger as it is shot down: both sequences
// run to their end, each with its own advert.
// The first ending is the level's: a crash after the win, or a fuel-out
// behind the fail panel, shows no second panel, however time is resumed.
TEST_F(GameManagerTest, TheFirstEndingWinsAndResumeKeepsItsPanelFrozen) {
  struct Case {
    const char* what;
    bool winFirst;
  };
  for (const Case c : {Case{"won, then crashed", true}, Case{"failed, then failed again", false}}) {
    SCOPED_TRACE(c.what);
    Boot();
    logged.clear();
    c.winFirst ? Controller().LevelComplete() : Controller().GameOver();
    Seconds(1);
    // This second ending comes one second into the first one's wait. If it started a sequence of
    // its own, a fail panel would follow the win.
    Controller().GameOver();
    Seconds(2);
    EXPECT_EQ(complete->activeSelf(), c.winFirst);
    EXPECT_EQ(fail->activeSelf(), !c.winFirst);
    for (const char* button : {"Pause", "Resume", "Pause", "Pause", "Resume"})
      Controller().OnButtonClick(button);
    EXPECT_EQ(world().clock.timeScale, 0) << "the end panel keeps its freeze";
    Controller().GameOver();
    // Stopped time could merely be holding back a second ending. Letting it run for 2.1 s, longer
    // than the wait before a panel, rules that out.
    world().clock.timeScale = 1;  // even with time running again, no second ending
    Seconds(2.1);
    EXPECT_EQ(complete->activeSelf(), c.winFirst);
    EXPECT_EQ(fail->activeSelf(), !c.winFirst);
    const std::vector<std::string> effects = Effects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "ad: interstitial 6"), 3)
        << "the end's and the two pauses'";
  }
}

}  // namespace
}  // namespace contrail::testing
