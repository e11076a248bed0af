/*
 * Checks the order in which a world runs the life steps of its components, from creation and
 * enabling through the first-frame, physics, frame and late steps. A test boots a scene from its
 * own builder, and recorders write what happens into the fixture's journal, which is cleared
 * between phases so that a comparison covers one phase. Frame lengths are chosen by hand, which
 * fixes how many physics steps to expect.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "support/recorder.h"

namespace contrail::testing {
namespace {

using ::testing::ElementsAre;

constexpr double kStep = Clock::kPhysicsStep;  // one physics step per frame

class LifecycleTest : public ::testing::Test {
 protected:
  // Registers a scene built by `build` and loads it at once.
  template <class Build>
  void Boot(Build build) {
    // The builder has run when Boot returns, so pointers it fills in for the test can be used at
    // once.
    world.scenes.Register("Test", 0, [build](World& w) { build(w); });
    world.BootScene("Test");
  }
  Journal journal;  // outlives the world, whose sequences write to it as they end
  World world;
};

// Toggles another object from inside its own frame step.
class Switcher : public Component {
 public:
  Journal* journal = nullptr;
  SceneObject* target = nullptr;
  bool activate = true;
  void OnFrame() override {
    // Without a target there is nothing to do; clearing it below makes the switch happen once and
    // not in every frame.
    if (!target) return;
    // The two entries bracket the call, so whatever lies between them ran inside SetActive.
    journal->push_back("before");
    target->SetActive(activate);
    journal->push_back("after");
    target = nullptr;
  }
};

TEST_F(LifecycleTest, SceneLoadCreatesEverythingBeforeAnyFirstFrame) {
  Boot([&](World& w) {
    SceneObject& a = w.CreateObject("A");
    AddRecorder(a, journal);
    SceneObject& b = w.CreateObject("B", &a);
    AddRecorder(b, journal);
    SceneObject& c = w.CreateObject("C");
    // The scene is still being built and creation has not run yet, so the component is disabled
    // before its enable step could come.
    AddRecorder(c, journal).SetEnabled(false);
  });
  // Creation runs even for a disabled component; its enable step does not.
  EXPECT_THAT(journal, ElementsAre("A.create", "A.enable", "B.create", "B.enable", "C.create"));
  journal.clear();
  world.Frame(kStep);
  // A step is finished for all objects before the next step begins, and the disabled C takes part
  // in none of them.
  EXPECT_THAT(journal, ElementsAre("A.first", "B.first", "A.physics", "B.physics", "A.frame",
                                   "B.frame", "A.late", "B.late"));
}

TEST_F(LifecycleTest, ExecutionOrderRanksTypesAndKeepsHierarchyOrderForTies) {
  Boot([&](World& w) {
    AddRecorder(w.CreateObject("A"), journal);
    AddRecorder<EarlyRecorder>(w.CreateObject("B"), journal);
    AddRecorder(w.CreateObject("C"), journal);
    AddRecorder<EarlyRecorder>(w.CreateObject("D"), journal);
  });
  // Creation and enabling go in pairs, one component at a time, while the later steps go round by
  // round. B ranks before A by its type, and before D by its place in the hierarchy.
  EXPECT_THAT(journal, ElementsAre("B.create", "B.enable", "D.create", "D.enable", "A.create",
                                   "A.enable", "C.create", "C.enable"));
  journal.clear();
  world.Frame(kStep);
  EXPECT_THAT(journal, ElementsAre("B.first", "D.first", "A.first", "C.first", "B.physics",
                                   "D.physics", "A.physics", "C.physics", "B.frame", "D.frame",
                                   "A.frame", "C.frame", "B.late", "D.late", "A.late", "C.late"));
}

TEST_F(LifecycleTest, ActivationInsideAStepRunsCreationThereAndFirstFrameBeforeNextSteps) {
  SceneObject* hidden = nullptr;
  Boot([&](World& w) {
    hidden = &w.CreateObject("Hidden");
    // Switched off before the recorders are added, so booting the scene creates neither Hidden nor
    // its child.
    hidden->SetActive(false);
    AddRecorder(*hidden, journal);
    AddRecorder(w.CreateObject("Child", hidden), journal);
    Switcher& s = w.CreateObject("Switch").AddComponent<Switcher>();
    s.journal = &journal;
    s.target = hidden;
  });
  EXPECT_TRUE(journal.empty());
  world.Frame(kStep);
  // Neither object gets a late step in this frame, although that step comes after the frame step
  // that woke them: their first-frame step has to run before it.
  EXPECT_THAT(journal, ElementsAre("before", "Hidden.create", "Hidden.enable", "Child.create",
                                   "Child.enable", "after"));
  journal.clear();
  world.Frame(kStep);
  EXPECT_THAT(journal, ElementsAre("Hidden.first", "Child.first", "Hidden.physics", "Child.physics",
                                   "Hidden.frame", "Child.frame", "Hidden.late", "Child.late"));
}

TEST_F(LifecycleTest, DeactivationDisablesWithoutDestroyingAndReactivationSkipsCreation) {
  SceneObject* a = nullptr;
  Boot([&](World& w) {
    a = &w.CreateObject("A");
    AddRecorder(*a, journal);
    AddRecorder(w.CreateObject("B", a), journal);
  });
  world.Frame(kStep);
  journal.clear();
  a->SetActive(false);
  a->SetActive(true);
  // The child follows its parent both times. There is no second creation, and the first-frame step
  // is not due again either.
  EXPECT_THAT(journal, ElementsAre("A.disable", "B.disable", "A.enable", "B.enable"));
}

TEST_F(LifecycleTest, FirstFrameWaitsForTheComponentToBeEnabled) {
  Recorder* r = nullptr;
  Boot([&](World& w) {
    r = &AddRecorder(w.CreateObject("A"), journal);
    r->SetEnabled(false);
  });
  world.Frame(kStep);
  // Creation does not wait for enabling, but a whole frame passes without the first-frame step.
  EXPECT_THAT(journal, ElementsAre("A.create"));
  journal.clear();
  r->SetEnabled(true);
  world.Frame(kStep);
  EXPECT_THAT(journal, ElementsAre("A.enable", "A.first", "A.physics", "A.frame", "A.late"));
}

TEST_F(LifecycleTest, NoPhysicsStepsWhileTimeStandsStill) {
  Boot([&](World& w) { AddRecorder(w.CreateObject("A"), journal); });
  world.clock.timeScale = 0;
  journal.clear();
  world.Frame(kStep);
  world.Frame(kStep);
  // Frame and late steps still run at scale 0, and so does the first-frame step; only physics
  // depends on game time.
  EXPECT_THAT(journal, ElementsAre("A.first", "A.frame", "A.late", "A.frame", "A.late"));
  EXPECT_DOUBLE_EQ(world.clock.gameTime, 0.0);
  EXPECT_DOUBLE_EQ(world.clock.realTime, 2 * kStep);
}

TEST_F(LifecycleTest, PhysicsStepsFollowTheAccumulatedGameTime) {
  Boot([&](World& w) { AddRecorder(w.CreateObject("A"), journal); });
  int physics = 0;
  // A frame of 1/60 s is shorter than a physics step of 1/50 s, so some frames run no step and
  // their time is carried over to the next.
  for (int i = 0; i < 60; ++i) {
    journal.clear();
    world.Frame(1.0 / 60);
    physics += static_cast<int>(std::count(journal.begin(), journal.end(), "A.physics"));
  }
  EXPECT_EQ(physics, 50);  // one second of game time
  world.clock.timeScale = 2;
  journal.clear();
  // At scale 2, 0.03 s becomes 0.06 s of game time, which is three steps of 0.02 s in one frame.
  world.Frame(0.03);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.physics"), 3);
}

}  // namespace
}  // namespace contrail::testing
