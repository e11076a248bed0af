/*
 * Plays the tutorial's seven lessons by calling tutorialManager's handlers as the buttons would.
 * SetUp fills buildLevel before Boot, which builds the level from it. A lesson opens with a typed
 * message that freezes game time, and gives way to the next once its goal is met, the message is
 * closed and a pause has run out. Ok closes the message and Pass does a whole lesson; several
 * tests step to just before and just after the end of a pause to pin its length.
 */
#include "missions/tutorial_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/chase_enemy.h"
#include "mission_fixture.h"
#include "platform/kits/aircraft.h"
#include "platform/kits/damage.h"
#include "platform/physics/physics.h"
#include "platform/ui/widgets.h"

namespace contrail::testing {
namespace {

class TutorialTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    buildLevel = [this](World& w, SceneObject& level) {
      RigidBody& body = plane->AddComponent<RigidBody>();
      body.useGravity = false;
      plane->AddComponent<AircraftController>();
      plane->AddComponent<chaseEnemy>();

      tutorialManager& t = level.AddComponent<tutorialManager>();
      lessons = t;
      t.Planes = {plane};
      SceneObject& start = w.CreateObject("PlayerPos", &level);
      // Differs from the origin so that the first test can tell that the plane was moved here.
      start.transform().localPosition = {0, 5, 100};
      t.PlayerPos = start;
      const auto hud = [&](const char* name) {
        return Ref<SceneObject>(w.CreateObject(name, &level));
      };
      t.ignationButton = hud("ignationButton");
      t.JoyStick = hud("JoyStick");
      t.ChaseButton = hud("ChaseButton");
      t.fireButton = hud("fireButton");
      // Pause belongs to no lesson; it is in the list so that the end of the tutorial can be seen
      // to bring back more than the lesson buttons.
      t.AllButtons = {t.ignationButton, t.JoyStick, t.ChaseButton, t.fireButton, hud("Pause")};
      for (const char* pointer :
           {"PointerHandV", "PointerHandH", "ChaseButPointer", "fireButPointer"}) {
        SceneObject& p = w.CreateObject(pointer, &level);
        // Hidden at first, so a pointer seen later was shown by its lesson. The chained
        // conditional below yields the member itself, which lets the assignment at its end store
        // into it; a name that matches none of the first three goes to fireButPointer.
        p.SetActive(false);
        (std::string(pointer) == "PointerHandV"      ? t.PointerHandV
         : std::string(pointer) == "PointerHandH"    ? t.PointerHandH
         : std::string(pointer) == "ChaseButPointer" ? t.ChaseButPointer
                                                     : t.fireButPointer) = p;
      }
      // Every target group ends in a "Logic" child, which Clear leaves in place: a group counts as
      // cleared when only that child remains.
      t.Rings = Group(w, level, "Rings", {"Ring", "Logic"});
      t.TutorialEnemy = Group(w, level, "TutorialEnemy", {"Balloon", "Balloon", "Logic"});
      t.MovingPlaneTarget = Group(w, level, "MovingPlaneTarget", {"Drone", "Logic"});
      t.GroundTarget = Group(w, level, "GroundTarget", {"Tank", "Logic"});
      SceneObject& base = w.CreateObject("Base", &level);
      base.AddComponent<DamageManager>().hitPoints = 100;
      t.Base = base;
      t.BaseHBar = w.CreateObject("BaseHBar", &level).AddComponent<Image>();
      SceneObject& panel = w.CreateObject("tutorialPanel", &level);
      t.tutorialPanel = panel;
      t.tutorialtext = w.CreateObject("tutorialtext", &panel).AddComponent<TextLabel>();
      panel.SetActive(false);
      // The texts are numbered from 1 like lesson(), so tutorials[0] reads "Lesson 1".
      for (int i = 0; i < tutorialManager::kLessons; ++i)
        t.tutorials.push_back("Lesson " + std::to_string(i + 1));
    };
    Boot();
  }

  // Closes the message and lets the lesson's wait run out.
  void Ok(double thenSeconds = 0) {
    // Frames go on while game time is frozen, so the typing finishes even though timeScale is 0.
    Frames(10);  // the message is typed
    lessons->okeytutorial();
    Seconds(thenSeconds);
  }
  void Clear(const Ref<SceneObject>& group) {
    for (SceneObject* child : group->children())
      if (child->name() != "Logic") world().Destroy(*child);
  }
  // Does what lesson `lesson` asks, closes its message and waits its pause out.
  void Pass(int lesson) {
    tutorialManager& t = *lessons;
    // Goals and pauses are both indexed by lesson - 1 and must stay in lesson order. Lesson 4, for
    // example, calls CahseUp and then waits 15 seconds.
    const std::vector<std::function<void()>> goals = {
        [&] { t.IgnitePlane(); },
        [&] { t.joymove(), t.joypointerup(); },
        [&] { Clear(t.Rings); },
        [&] { t.CahseUp(); },
        [&] { Clear(t.TutorialEnemy), t.firepointerup(); },
        [&] { Clear(t.MovingPlaneTarget); },
        [&] { Clear(t.GroundTarget); },
    };
    const double pauses[] = {3, 2, 1, 15, 4, 4, 4};
    Ok();
    goals[static_cast<std::size_t>(lesson - 1)]();
    // The extra 0.1 second carries the wait past the end of the pause, so the next lesson has
    // begun or is about to when Pass returns.
    Seconds(pauses[lesson - 1] + 0.1);
  }
  bool Shown(const Ref<SceneObject>& o) const { return o->activeSelf(); }

  Ref<tutorialManager> lessons;
};

TEST_F(TutorialTest, StartsWithOnlyTheEngineButtonAndTheFirstLessonASecondLater) {
  EXPECT_EQ(plane->transform().position(), glm::vec3(0, 5, 100));
  EXPECT_FALSE(plane->GetComponent<AircraftController>()->enabled());
  EXPECT_TRUE(Shown(lessons->ignationButton));
  for (const auto& b : {lessons->JoyStick, lessons->ChaseButton, lessons->fireButton})
    EXPECT_FALSE(Shown(b));
  // 0 means that no lesson has begun; the first one comes after a second, which the 1.05 seconds
  // below just exceed.
  EXPECT_EQ(lessons->lesson(), 0);
  Seconds(1.05);
  EXPECT_EQ(lessons->lesson(), 1);
  EXPECT_TRUE(Shown(lessons->tutorialPanel));
  EXPECT_EQ(world().clock.timeScale, 0);
  Frames(10);
  EXPECT_EQ(lessons->tutorialtext->text, "Lesson 1");
}

TEST_F(TutorialTest, TheSevenLessonsComeInOrderEachShowingItsControls) {
  Seconds(1.05);
  // The last entry of each row is also checked to be hidden during the lesson before, so it must
  // be something no earlier lesson shows.
  const std::vector<std::vector<Ref<SceneObject>>> shown = {
      {lessons->ignationButton},
      {lessons->PointerHandV, lessons->JoyStick},
      {lessons->PointerHandH, lessons->Rings},
      {lessons->TutorialEnemy, lessons->ChaseButton, lessons->ChaseButPointer},
      {lessons->fireButton, lessons->fireButPointer},
      {lessons->MovingPlaneTarget},
      {lessons->GroundTarget},
  };
  for (int lesson = 1; lesson <= tutorialManager::kLessons; ++lesson) {
    SCOPED_TRACE(lesson);
    Frames(1);
    // Stops the test on a mismatch, because Pass would otherwise carry out the goal of a lesson
    // that is not running.
    ASSERT_EQ(lessons->lesson(), lesson);
    Frames(10);
    EXPECT_EQ(lessons->tutorialtext->text, "Lesson " + std::to_string(lesson));
    EXPECT_EQ(world().clock.timeScale, 0);
    for (const auto& o : shown[static_cast<std::size_t>(lesson - 1)]) EXPECT_TRUE(Shown(o));
    // The last lesson has no row after it, so looking ahead from it would read past the end of
    // shown.
    if (lesson < tutorialManager::kLessons) {
      EXPECT_FALSE(Shown(shown[static_cast<std::size_t>(lesson)].back()));
    }
    Pass(lesson);
  }
  EXPECT_EQ(logged.Count("log: enemy is null"), 1);
  EXPECT_EQ(engine->prefs.GetInt("Tutorial"), 1);
  EXPECT_EQ(engine->prefs.GetInt("MaxPlayed"), 1) << "the level controller heard of it";
  for (const auto& b : lessons->AllButtons) EXPECT_TRUE(Shown(b));
}

TEST_F(TutorialTest, EngineStartedDuringTheMessageEndsTheLessonAndWaitsForOk) {
  Seconds(1.05);
  lessons->IgnitePlane();
  Frames(1);
  EXPECT_FALSE(Shown(lessons->ignationButton));
  EXPECT_TRUE(plane->GetComponent<AircraftController>()->enabled());
  // The pause runs in game time, which stands still behind the message, so even ten seconds do not
  // use up its three.
  Seconds(10);  // frozen until OK
  EXPECT_EQ(lessons->lesson(), 1);
  // 2.9 seconds after OK the three-second pause is still running; the 0.2 below bring the total to
  // 3.1 and start lesson 2.
  Ok(2.9);
  EXPECT_EQ(lessons->lesson(), 1);
  Seconds(0.2);
  EXPECT_EQ(lessons->lesson(), 2);
}

TEST_F(TutorialTest, TheJoystickLessonNeedsAMoveAndARelease) {
  struct Case {
    const char* what;
    std::vector<void (tutorialManager::*)()> events;
    bool done;
  };
  const std::vector<Case> cases = {
      {"move alone", {&tutorialManager::joymove}, false},
      {"release alone", {&tutorialManager::joypointerup}, false},
      {"move, release", {&tutorialManager::joymove, &tutorialManager::joypointerup}, true},
      {"release, move", {&tutorialManager::joypointerup, &tutorialManager::joymove}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Seconds(1.05);
    Pass(1);
    Frames(1);
    ASSERT_EQ(lessons->lesson(), 2);
    Ok();
    // Calls the handlers through member pointers in the order of the table; the last two cases
    // show that either order completes the lesson.
    for (auto event : c.events) (lessons.get().*event)();
    Seconds(2.2);
    EXPECT_EQ(lessons->lesson(), c.done ? 3 : 2);
    // SetUp has already booted the level for the first case, so the fresh start for the next one
    // comes at the end of the loop. Boot runs buildLevel again, which points lessons at the new
    // manager.
    Restart();
    Boot();
  }
}

TEST_F(TutorialTest, TheChaseLessonArmsTheWarningOnTheButtonsRelease) {
  chaseEnemy& assist = *plane->GetComponent<chaseEnemy>();
  Seconds(1.05);
  for (int lesson = 1; lesson <= 3; ++lesson) Frames(1), Pass(lesson);
  Frames(1);
  ASSERT_EQ(lessons->lesson(), 4);
  EXPECT_FALSE(assist.checkAlt);
  Ok();
  // Closing the message alone must not arm it; only the button's release does.
  EXPECT_FALSE(assist.checkAlt);
  lessons->CahseUp();
  EXPECT_TRUE(assist.checkAlt);
}

TEST_F(TutorialTest, BalloonsDownBeforeTheFireLessonLetItEndFourSecondsAfterTheRelease) {
  Seconds(1.05);
  for (int lesson = 1; lesson <= 4; ++lesson) {
    Frames(1);
    // Empties the group one lesson early. BalloonBool keeps that fact, so lesson 5 below needs
    // just the release of the fire button.
    if (lesson == 4) Clear(lessons->TutorialEnemy);  // shot down while chasing
    Pass(lesson);
  }
  EXPECT_TRUE(lessons->BalloonBool);
  Frames(1);
  ASSERT_EQ(lessons->lesson(), 5);
  Ok();
  lessons->firepointerup();
  Seconds(3.9);
  EXPECT_EQ(lessons->lesson(), 5);
  Seconds(0.2);
  EXPECT_EQ(lessons->lesson(), 6);
  EXPECT_EQ(logged.Count("log: balloon Completed"), 1);
}

TEST_F(TutorialTest, TheBaseBarShowsTheBasesHitPoints) {
  // The bar shows the share of the 100 points the base was built with: 37 / 100 = 0.37.
  lessons->Base->GetComponent<DamageManager>()->hitPoints = 37;
  Frames(1);
  EXPECT_FLOAT_EQ(lessons->BaseHBar->fillAmount, 0.37f);
}

}  // namespace
}  // namespace contrail::testing
