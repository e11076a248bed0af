/*
 * Checks sequences: coroutines that a component starts and the world resumes as its frames go by.
 * One component offers a sequence for each kind of wait, and they write to a journal before and
 * after waiting. The tests start them, run frames by hand and compare the journal, where marks
 * left by destroyed locals also show when a coroutine's frame is freed. The later tests cover what
 * ends a sequence early: a stop by name, its owner going inactive or being destroyed, or an
 * exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "support/log_capture.h"
#include "support/recorder.h"

namespace contrail::testing {
namespace {

using ::testing::ElementsAre;

constexpr double kStep = Clock::kPhysicsStep;

// Destroyed locals of a sequence leave a mark, so tests can see frames end.
struct Mark {
  // Not owned, and written to by the destructor, so the journal must outlive each coroutine that
  // holds a mark.
  Journal* journal;
  std::string text;
  ~Mark() { journal->push_back(text); }
};

class Sequencer : public Component {
 public:
  Journal* journal = nullptr;
  bool ready = false;

  // Writes an entry on each call, so the journal shows how often the condition was tested.
  bool IsReady() const {
    journal->push_back("test");
    return ready;
  }

  // The label is taken by value because it is used again after the wait. A coroutine keeps its own
  // copy of such a parameter, while a reference to a temporary would dangle by then.
  Sequence Game(std::string label, double seconds) {
    // Lives in the coroutine's frame, so ".gone" is written both when the sequence finishes and
    // when it is stopped at its wait; in the second case there is no ".end" before it.
    Mark mark{journal, label + ".gone"};
    journal->push_back(label + ".begin");
    co_await WaitSeconds(seconds);
    journal->push_back(label + ".end");
  }
  Sequence Real(double seconds) {
    journal->push_back("real.begin");
    co_await WaitRealSeconds(seconds);
    journal->push_back("real.end");
  }
  Sequence Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // Written before the wait, so "frame0" appears inside the starting call and "frame1" one
      // frame later.
      journal->push_back("frame" + std::to_string(i));
      co_await NextFrame();
    }
  }
  Sequence Until() {
    journal->push_back("until.begin");
    co_await WaitUntil(this, &Sequencer::IsReady);
    journal->push_back("until.end");
  }
  Sequence Outer(double seconds) {
    journal->push_back("outer.begin");
    // The inner sequence is started first and runs up to its own wait; only then does the outer
    // one begin to wait for it.
    co_await WaitFor{StartSequence("inner", Game("inner", seconds))};
    journal->push_back("outer.end");
  }
  Sequence StopsItself() {
    journal->push_back("self.begin");
    // A running coroutine cannot be destroyed in the middle of its step, so the code goes on to
    // the next co_await and is never resumed from there.
    StopSequence("self");
    journal->push_back("self.still-in-step");
    co_await NextFrame();
    journal->push_back("self.never");
  }
  Sequence Throws() {
    // Waits first, so the exception is thrown inside the world's frame and not inside the starting
    // call.
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
};

class SequenceTest : public ::testing::Test {
 protected:
  SequenceTest() {
    owner = &world.CreateObject("Owner");
    seq = &owner->AddComponent<Sequencer>();
    seq->journal = &journal;
  }
  // Frames until the journal changes or `limit` frames pass; returns frames run.
  int FramesUntilChange(int limit) {
    const std::size_t size = journal.size();
    for (int i = 1; i <= limit; ++i) {
      world.Frame(kStep);
      if (journal.size() != size) return i;
    }
    return -1;
  }
  Journal journal;  // outlives the world, whose sequences write to it as they end
  World world;
  SceneObject* owner = nullptr;
  Sequencer* seq = nullptr;
};

TEST_F(SequenceTest, FirstStepRunsInsideTheStartingCall) {
  seq->StartSequence(seq->Game("a", 1.0));
  EXPECT_THAT(journal, ElementsAre("a.begin"));
}

TEST_F(SequenceTest, GameWaitsCountGameTimeAndZeroWaitsOneFrameEvenWhenTimeStandsStill) {
  struct Case {
    double seconds;
    float scale;
    int frames;  // frames until the wait ends, -1 for never (within 200)
  };
  for (const Case& c :
       {Case{0, 1, 1}, Case{0, 0, 1}, Case{0.1, 1, 5}, Case{0.1, 0.5f, 10}, Case{0.1, 0, -1}}) {
    SCOPED_TRACE(::testing::Message() << c.seconds << "s at scale " << c.scale);
    // Declared before the world so that it is destroyed after it: in the case that never ends, the
    // mark is written while the world is torn down.
    Journal j;
    World w;
    Sequencer& s = w.CreateObject("O").AddComponent<Sequencer>();
    s.journal = &j;
    w.clock.timeScale = c.scale;
    s.StartSequence(s.Game("g", c.seconds));
    int frames = -1;
    for (int i = 1; i <= 200 && frames < 0; ++i) {
      w.Frame(kStep);
      // The start already wrote one entry, so a second one means the wait is over.
      if (j.size() > 1) frames = i;
    }
    EXPECT_EQ(frames, c.frames);
  }
}

TEST_F(SequenceTest, RealWaitsRunOnWhileTimeStandsStill) {
  world.clock.timeScale = 0;
  seq->StartSequence(seq->Real(0.1));
  // Five frames of 0.02 s real time make the 0.1 s, although game time does not move.
  EXPECT_EQ(FramesUntilChange(100), 5);
  EXPECT_EQ(journal.back(), "real.end");
}

TEST_F(SequenceTest, ConditionIsTestedAtOnceThenOncePerFrame) {
  seq->StartSequence(seq->Until());
  EXPECT_THAT(journal, ElementsAre("until.begin", "test"));
  world.clock.timeScale = 0;
  world.Frame(kStep);
  world.Frame(kStep);
  seq->ready = true;
  world.Frame(kStep);
  // Four tests: one in the starting call and one in each of the three frames. The last finds the
  // flag set, and the sequence goes on in that same frame.
  EXPECT_THAT(journal, ElementsAre("until.begin", "test", "test", "test", "test", "until.end"));

  journal.clear();
  seq->StartSequence(seq->Until());  // already true: no wait at all
  EXPECT_THAT(journal, ElementsAre("until.begin", "test", "until.end"));
}

TEST_F(SequenceTest, AwaitingAnotherSequenceResumesWhenItEnds) {
  seq->StartSequence(seq->Outer(0.04));
  EXPECT_THAT(journal, ElementsAre("outer.begin", "inner.begin"));
  // Two frames make the inner wait of 0.04 s. The outer sequence resumes in the same frame, after
  // the inner one's locals are gone.
  world.Frame(kStep);
  world.Frame(kStep);
  EXPECT_THAT(journal,
              ElementsAre("outer.begin", "inner.begin", "inner.end", "inner.gone", "outer.end"));
}

TEST_F(SequenceTest, WaitsBegunInTheSameFrameResumeInOrder) {
  seq->StartSequence(seq->Game("a", 0));
  seq->StartSequence(seq->Frames(2));
  seq->StartSequence(seq->Game("b", 0));
  // Drops the entries of the starting calls, "frame0" among them, so only what the next frame
  // resumes is compared.
  journal.clear();
  world.Frame(kStep);
  EXPECT_THAT(journal, ElementsAre("a.end", "a.gone", "frame1", "b.end", "b.gone"));
}

TEST_F(SequenceTest, StopByNameEndsEverySequenceOfThatNameAndDestroysTheirFrames) {
  SequenceRef first = seq->StartSequence("walk", seq->Game("a", 1));
  // Names need not be unique: both sequences run side by side, and one stop ends them in the order
  // they were started.
  seq->StartSequence("walk", seq->Game("b", 1));
  SequenceRef other = seq->StartSequence("other", seq->Game("c", 1));
  seq->StopSequence("walk");
  EXPECT_THAT(journal, ElementsAre("a.begin", "b.begin", "c.begin", "a.gone", "b.gone"));
  EXPECT_FALSE(world.sequences.IsRunning(first));
  EXPECT_TRUE(world.sequences.IsRunning(other));
}

TEST_F(SequenceTest, EachOwnerStopsOnlyItsOwnSequences) {
  // Sits on the same object and uses the same name below, so the stop has to tell owners apart by
  // component and not by object.
  Sequencer& sibling = owner->AddComponent<Sequencer>();
  sibling.journal = &journal;
  SceneObject& elsewhere = world.CreateObject("Elsewhere");
  Sequencer& stranger = elsewhere.AddComponent<Sequencer>();
  stranger.journal = &journal;
  seq->StartSequence("walk", seq->Game("mine", 1));
  sibling.StartSequence("walk", sibling.Game("sibling", 1));
  stranger.StartSequence("walk", stranger.Game("stranger", 1));
  journal.clear();

  seq->StopSequence("walk");
  EXPECT_THAT(journal, ElementsAre("mine.gone"));
  elsewhere.SetActive(false);
  EXPECT_THAT(journal, ElementsAre("mine.gone", "stranger.gone"));

  // Back in the hierarchy, an owner's new sequences answer to it again.
  elsewhere.SetActive(true);
  stranger.StartSequence("walk", stranger.Game("again", 1));
  journal.clear();
  stranger.StopAllSequences();
  owner->SetActive(false);
  // The sibling's sequence outlived the stop by name and ends now with its object. "mine" was
  // already gone and is not ended a second time.
  EXPECT_THAT(journal, ElementsAre("again.gone", "sibling.gone"));
}

TEST_F(SequenceTest, EndingFromInsideItsOwnStepFinishesThatStepOnly) {
  seq->StartSequence("self", seq->StopsItself());
  world.Frame(kStep);
  // The entry after the stop is there, but the frame that followed did not resume the sequence.
  EXPECT_THAT(journal, ElementsAre("self.begin", "self.still-in-step"));
}

TEST_F(SequenceTest, DeactivatingTheOwnerEndsSequencesButDisablingTheComponentDoesNot) {
  seq->StartSequence(seq->Game("a", 0.04));
  seq->SetEnabled(false);
  // Two frames complete the 0.04 s wait even though the component is disabled.
  world.Frame(kStep);
  world.Frame(kStep);
  EXPECT_THAT(journal, ElementsAre("a.begin", "a.end", "a.gone"));

  journal.clear();
  seq->SetEnabled(true);
  seq->StartSequence(seq->Game("b", 0.04));
  owner->SetActive(false);
  EXPECT_THAT(journal, ElementsAre("b.begin", "b.gone"));
  // Activating the object again does not bring back the sequence that was ended; two more frames
  // add nothing.
  owner->SetActive(true);
  world.Frame(kStep);
  world.Frame(kStep);
  EXPECT_THAT(journal, ElementsAre("b.begin", "b.gone"));
}

TEST_F(SequenceTest, DestroyingTheOwnerEndsItsSequencesAtTheEndOfTheFrame) {
  // Ten seconds is far longer than the one frame run here, so only the destruction can end the
  // wait.
  SequenceRef ref = seq->StartSequence(seq->Game("a", 10));
  world.Destroy(*owner);
  world.Frame(kStep);
  EXPECT_THAT(journal, ElementsAre("a.begin", "a.gone"));
  EXPECT_FALSE(world.sequences.IsRunning(ref));
}

TEST_F(SequenceTest, AnExceptionInASequenceIsLoggedAndEndsIt) {
  const LogCapture logged;
  SequenceRef ref = seq->StartSequence("boom", seq->Throws());
  // The exception does not leave Frame. It ends the sequence, and the logged error holds "boom",
  // which is both the sequence's name and the exception's text.
  world.Frame(kStep);
  EXPECT_FALSE(world.sequences.IsRunning(ref));
  EXPECT_THAT(logged.errors(), ElementsAre(::testing::HasSubstr("boom")));
}

}  // namespace
}  // namespace contrail::testing
