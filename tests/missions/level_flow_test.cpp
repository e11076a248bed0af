/*
 * Drives a level made of a list of tasks, each an object whose children are targets and a "Logic"
 * marker. Build describes the tasks and boots the scene; a test then presses Ok to let time run,
 * removes targets and watches the flow move on. An open objective panel holds game time at zero,
 * so waiting in seconds achieves nothing until Ok, while the text typing goes on frame by frame.
 * Completion is read from the log through the fixture.
 */
#include "missions/level_flow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mission_fixture.h"
#include "platform/ui/widgets.h"

namespace contrail::testing {
namespace {

class LevelFlowTest : public MissionTest {
 protected:
  // Builds a level whose tasks have the given children; every task's text is
  // "Task K".
  void Build(std::vector<std::vector<const char*>> tasks) {
    // The task list is captured by copy because the function is kept in a member and outlives
    // Build's parameter.
    buildLevel = [this, tasks](World& w, SceneObject& level) {
      LevelFlow& mission = level.AddComponent<LevelFlow>();
      flow = mission;
      mission.planes = {plane};
      SceneObject& start = w.CreateObject("playerPos", &level);
      start.transform().localPosition = {10, 200, -30};
      mission.playerPos = start;
      mission.nitrousButton = w.CreateObject("nitrousButton", &level);
      // Hidden here, like the panel and the tasks below, so that finding it active after the first
      // frame proves the flow showed it.
      mission.nitrousButton->SetActive(false);
      SceneObject& panel = w.CreateObject("ObjectivePanel", &level);
      mission.ObjectivePanel = panel;
      mission.TaskDetailText = w.CreateObject("TaskDetailText", &panel).AddComponent<TextLabel>();
      panel.SetActive(false);
      for (std::size_t i = 0; i < tasks.size(); ++i) {
        SceneObject& task = w.CreateObject("Task" + std::to_string(i), &level);
        for (const char* child : tasks[i]) w.CreateObject(child, &task);
        task.SetActive(false);
        mission.TaskParent.push_back(task);
        mission.TaskString.push_back("Task " + std::to_string(i));
      }
    };
    Boot();
  }
  SceneObject& Task(int i) { return *flow->TaskParent[static_cast<std::size_t>(i)]; }
  void Ok() { flow->okeyObj(); }

  Ref<LevelFlow> flow;
};

TEST_F(LevelFlowTest, FirstFramePlacesThePlaneFreezesTimeAndShowsTheFirstTask) {
  Build({{"Target", "Logic"}});
  EXPECT_EQ(plane->transform().position(), glm::vec3(10, 200, -30));
  EXPECT_TRUE(flow->nitrousButton->activeSelf());
  EXPECT_TRUE(Task(0).activeSelf());
  EXPECT_TRUE(flow->ObjectivePanel->activeSelf());
  EXPECT_EQ(world().clock.timeScale, 0);
  Ok();
  EXPECT_FALSE(flow->ObjectivePanel->activeSelf());
  EXPECT_EQ(world().clock.timeScale, 1);
}

TEST_F(LevelFlowTest, TypesOneCharacterPerFrameWhileTimeIsFrozen) {
  Build({{"Target", "Logic"}});
  const std::string full = "Destroy the radar, then the two";  // 31 units
  flow->TaskString[0] = full;
  // Ends the typing that the first frame began; otherwise two sequences would write to the same
  // label.
  flow->StopSequence("PrintText");
  flow->StartSequence("PrintText", flow->PrintText(full, flow->TaskDetailText));
  // The first character appears at the start, without a frame passing. So 29 frames give 30
  // characters, and one more gives all 31.
  EXPECT_EQ(flow->TaskDetailText->text, "D");
  Frames(29);
  EXPECT_EQ(flow->TaskDetailText->text, full.substr(0, 30));
  Frames(1);
  EXPECT_EQ(flow->TaskDetailText->text, full);
  EXPECT_EQ(world().clock.timeScale, 0);
}

TEST_F(LevelFlowTest, ACharacterOutsideTheBasicPlaneTakesTwoFramesAndShowsWhole) {
  Build({{"Logic"}});
  // The literal is split because a hex escape takes in as many hex digits as follow, and the b
  // would become part of the last one.
  const std::string text =
      "a\xF0\x9F\x9B\xA9"
      "b";  // a, a plane sign (two units), b
  flow->StopSequence("PrintText");
  flow->StartSequence("PrintText", flow->PrintText(text, flow->TaskDetailText));
  EXPECT_EQ(flow->TaskDetailText->text, "a");
  // This frame takes the first half of the pair. Half a character cannot be shown, so the label
  // stays at "a" until the next frame brings the other half.
  Frames(1);
  EXPECT_EQ(flow->TaskDetailText->text, "a");
  Frames(1);
  EXPECT_EQ(flow->TaskDetailText->text, "a\xF0\x9F\x9B\xA9");
  Frames(1);
  EXPECT_EQ(flow->TaskDetailText->text, text);
}

// What happens to a task of target, target, marker decides whether it is done.
TEST_F(LevelFlowTest, ATaskIsDoneOnlyWhenItsMarkerIsTheFirstChild) {
  struct Case {
    const char* what;
    std::vector<const char*> children;
    std::function<void(World&, SceneObject& task)> act;
    bool done;
  };
  const auto destroy = [](std::vector<int> which) {
    return [which](World& w, SceneObject& task) {
      // Collects the targets before destroying any, so that the indices still mean the children
      // the case named even if the list shrinks.
      std::vector<SceneObject*> targets;
      for (int i : which) targets.push_back(&task.child(static_cast<std::size_t>(i)));
      for (SceneObject* t : targets) w.Destroy(*t);
    };
  };
  const std::vector<Case> cases = {
      {"done at activation", {"Logic"}, [](World&, SceneObject&) {}, true},
      {"one of two destroyed", {"A", "B", "Logic"}, destroy({0}), false},
      {"both destroyed", {"A", "B", "Logic"}, destroy({0, 1}), true},
      {"target deactivated",
       {"A", "Logic"},
       [](World&, SceneObject& task) { task.child(0).SetActive(false); },
       false},
      {"lower-case marker", {"A", "logic"}, destroy({0}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build({c.children, {"Next", "Logic"}});
    Ok();
    c.act(world(), Task(0));
    // Just past the 2 s wait between a finished task and the next, so a done case has already
    // moved on to task 1.
    Seconds(2.1);
    EXPECT_EQ(flow->checkBool(0), c.done);
    EXPECT_EQ(flow->currentTask(), c.done ? 1 : 0);
    EXPECT_EQ(Task(1).activeSelf(), c.done);
    // The next case builds its own level, so it needs a fresh world.
    Restart();
  }
}

TEST_F(LevelFlowTest, TheNextTaskWaitsForTwoSecondsOfRunningGameTime) {
  Build({{"Logic"}, {"A", "Logic"}});
  Seconds(5);  // the panel is open: game time stands still
  EXPECT_EQ(flow->currentTask(), 0);
  Ok();
  // 1.9 s and then 0.2 s put the two checks on either side of the 2 s mark. The 5 s spent behind
  // the open panel must not count towards it.
  Seconds(1.9);
  EXPECT_EQ(flow->currentTask(), 0);
  Seconds(0.2);
  EXPECT_EQ(flow->currentTask(), 1);
  EXPECT_EQ(flow->TaskDetailText->text, "Task 1");
  EXPECT_TRUE(Task(1).activeSelf());
  EXPECT_EQ(world().clock.timeScale, 0);
}

TEST_F(LevelFlowTest, ThreeTasksCompleteTheLevelTwoSecondsAfterTheThird) {
  Build({{"A", "Logic"}, {"B", "Logic"}, {"C", "Logic"}});
  for (int i = 0; i < 3; ++i) {
    // Each new task opens the panel and freezes time again, so without this press the wait below
    // would never end.
    Ok();
    world().Destroy(Task(i).child(0));
    // The first two waits run past 2 s to reach the next task. The third stops at 1.9 s, so the
    // level must not be complete yet.
    Seconds(i < 2 ? 2.1 : 1.9);
  }
  EXPECT_EQ(Completions(), 0);
  Seconds(0.2);
  EXPECT_EQ(Completions(), 1);
  Seconds(1);
  EXPECT_EQ(Completions(), 1);  // once, not once a frame
}

TEST_F(LevelFlowTest, ALevelWithoutTasksCompletesOnItsFirstFrame) {
  // No Ok is pressed: with no task to show, completion does not wait for the player.
  Build({});
  EXPECT_EQ(Completions(), 1);
}

TEST_F(LevelFlowTest, ReopeningTheObjectiveFreezesTimeUntilOk) {
  Build({{"A", "Logic"}});
  Ok();
  // The level has a single task, so 7 names none; the panel must open and freeze time all the
  // same.
  flow->ShowTaskDetail(7);
  EXPECT_TRUE(flow->ObjectivePanel->activeSelf());
  EXPECT_EQ(world().clock.timeScale, 0);
  flow->okeyObj2();
  EXPECT_FALSE(flow->ObjectivePanel->activeSelf());
  EXPECT_EQ(world().clock.timeScale, 1);
}

}  // namespace
}  // namespace contrail::testing
