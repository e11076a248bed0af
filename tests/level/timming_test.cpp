/*
 * Runs the level clock through whole frames, or calls its calculation directly, and compares the
 * minutes:seconds text it produces. A test makes a timer with a chosen count, lets frames pass,
 * then reads the label and timeTaken, which a frame writes together.
 */
#include "level/timming.h"

#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/ui/widgets.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

class TimmingTest : public EngineTest {
 protected:
  timming& MakeTimer(float count) {
    SceneObject& object = world().CreateObject("timming");
    timming& timer = object.AddComponent<timming>();
    timer.count = count;
    timer.textTime = world().CreateObject("textTime", &object).AddComponent<TextLabel>();
    return timer;
  }
};

TEST_F(TimmingTest, ShowsWholeMinutesAndSecondsPaddedToTwoDigits) {
  struct Case {
    float count;
    const char* shown;
  };
  // Minutes run on past an hour: 3725 is 62 * 60 + 5, so 62:05. Part seconds are cut, not rounded,
  // so 59.99 stays 00:59; the huge count is expected to stop at 1e15 minutes.
  for (const Case c :
       {Case{100, "01:40"}, Case{59.99f, "00:59"}, Case{60, "01:00"}, Case{605, "10:05"},
        Case{3725, "62:05"}, Case{0, "00:00"}, Case{1e30f, "1000000000000000:00"}}) {
    SCOPED_TRACE(c.count);
    Restart();
    timming& timer = MakeTimer(c.count);
    world().Frame(0);  // a frame of zero length
    EXPECT_EQ(timer.textTime->text, c.shown);
    EXPECT_EQ(timer.timeTaken, c.shown);
  }
}

TEST_F(TimmingTest, CountsGameTimeAndStandsStillWhileItIsFrozen) {
  timming& timer = MakeTimer(0);
  EXPECT_EQ(timer.timeTaken, "");
  // 4500 frames at 60 a second make 75 s, shown as 01:15.
  Frames(60 * 75);
  EXPECT_EQ(timer.textTime->text, "01:15");
  EXPECT_EQ(timming::Instance(), &timer);
  world().clock.timeScale = 0;
  Frames(600);
  EXPECT_EQ(timer.textTime->text, "01:15");
  EXPECT_EQ(timer.timeTaken, "01:15");
}

TEST_F(TimmingTest, CalculateTimeLeavesTheLabelAlone) {
  timming& timer = MakeTimer(125);
  timer.CalculateTime();
  EXPECT_FLOAT_EQ(timer.minutes, 125.0f / 60);
  EXPECT_FLOAT_EQ(timer.seconds, 5);
  EXPECT_EQ(timer.textTime->text, "");
}

}  // namespace
}  // namespace contrail::testing
