#include "frontend/letterbox.h"

#include <gtest/gtest.h>

namespace contrail::frontend {
namespace {

TEST(LetterboxTest, KeepsTheAspectOnEveryWindowShape) {
  struct Case {
    int width, height;
    Viewport expected;
  };
  const Case cases[] = {
      {1280, 720, {0, 0, 1280, 720}},     // the picture's own shape: no bars
      {1920, 1080, {0, 0, 1920, 1080}},   // the same shape, larger
      {2560, 720, {640, 0, 1280, 720}},   // wide: bars left and right
      {1280, 1024, {0, 152, 1280, 720}},  // tall: bars above and below
      {801, 600, {0, 75, 801, 450}},      // odd sizes round down, stay centred
      {0, 720, {0, 0, 0, 0}},             // a minimised window
      {-5, 100, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Viewport v = Letterbox(c.width, c.height);
    EXPECT_EQ(v.x, c.expected.x) << c.width << "x" << c.height;
    EXPECT_EQ(v.y, c.expected.y) << c.width << "x" << c.height;
    EXPECT_EQ(v.width, c.expected.width) << c.width << "x" << c.height;
    EXPECT_EQ(v.height, c.expected.height) << c.width << "x" << c.height;
  }
}

TEST(LetterboxTest, WindowPointsMapToLogicalPixelsFromTheBottomLeft) {
  // A wide window: the picture spans x 640..1920 of 2560 and the full height.
  const Viewport v = Letterbox(2560, 720);
  glm::vec2 at;
  ASSERT_TRUE(WindowToLogical(v, 720, {640, 720}, at));  // the picture's bottom-left corner
  EXPECT_FLOAT_EQ(at.x, 0);
  EXPECT_FLOAT_EQ(at.y, 0);
  ASSERT_TRUE(WindowToLogical(v, 720, {1280, 0}, at));  // top edge, centre
  EXPECT_FLOAT_EQ(at.x, 640);
  EXPECT_FLOAT_EQ(at.y, 720);
  // Points on the bars are no one's.
  EXPECT_FALSE(WindowToLogical(v, 720, {100, 300}, at));
  EXPECT_FALSE(WindowToLogical(v, 720, {2000, 300}, at));
  EXPECT_FALSE(WindowToLogical(Viewport{}, 720, {0, 0}, at));
}

}  // namespace
}  // namespace contrail::frontend
