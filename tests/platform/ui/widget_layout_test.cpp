// Authored rects resolved: anchors, pivots, the three layout groups, widgets
// that fit their content, and a widget's rect on the screen.
#include "platform/ui/widget_layout.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/ui/widgets.h"

namespace contrail {
namespace {

// Compares field by field, so a failure names the side that is off. The reported position is in
// this helper, which is why the table test below adds a trace with the name of its case.
void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_FLOAT_EQ(got.x, want.x);
  EXPECT_FLOAT_EQ(got.y, want.y);
  EXPECT_FLOAT_EQ(got.width, want.width);
  EXPECT_FLOAT_EQ(got.height, want.height);
}

// The anchors pick a part of the parent, the size is added to that part's size, and the pivot says
// which point of the widget sits at the anchor point plus the position. For the top-right case the
// anchor is (500, 250), ten in gives (490, 240), and taking off the full 100 by 40 leaves (390,
// 200). Y grows upwards.
TEST(WidgetLayoutTest, AnchorsPivotsAndOffsetsPlaceARectInItsParent) {
  const Rect parent{100, 50, 400, 200};
  struct Case {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    Rect want;
  };
  // The last case asks for 400 - 500 wide and 200 - 500 high; both stop at 0 and the rect shrinks
  // to its pivot point, (300, 150).
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {250, 130, 100, 40}},
      {"top-right corner, 10 in", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 40}, {390, 200, 100, 40}},
      {"bottom-left, pivot centred", {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {20, 20}, {90, 40, 20, 20}},
      {"spanning, 8 in", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, -16}, {108, 58, 384, 184}},
      {"a strip along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 220, 400, 30}},
      {"shrunk past nothing", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-500, -500}, {300, 150, 0, 0}},
  };
  World world;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetRect& rect = world.CreateObject("w").AddComponent<WidgetRect>();
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    rect.position = c.position;
    rect.size = c.size;
    ExpectRect(rect.Resolve(parent), c.want);
  }
}

class LayoutGroupTest : public ::testing::Test {
 protected:
  // A group lays children out in the order they are created, so the order of calls to this helper
  // matters.
  SceneObject& Child(const char* name, glm::vec2 size, bool shown = true) {
    SceneObject& o = world.CreateObject(name, &canvas);
    o.AddComponent<WidgetRect>().size = size;
    o.SetActive(shown);
    return o;
  }
  World world;
  // Built by a lambda called on the spot, because the object needs its Canvas component before a
  // test uses it. The world must be declared above it.
  SceneObject& canvas = [this]() -> SceneObject& {
    SceneObject& c = world.CreateObject("Canvas");
    c.AddComponent<Canvas>();
    return c;
  }();
};

// The canvas is 1280 by 720. The first child's top is at 720 - 20, so it starts at 650; the second
// starts at 650 - 10 - 30 = 610. The hidden child takes neither height nor spacing. Stretching
// widens a child to 1280 - 2 * 20 = 1240.
TEST_F(LayoutGroupTest, AColumnStacksFromTheTopCentredAndSkipsHiddenChildren) {
  LayoutGroup& group = canvas.AddComponent<LayoutGroup>();
  group.padding = Padding::All(20);
  group.spacing = 10;
  SceneObject& a = Child("a", {200, 50});
  Child("hidden", {200, 50}, false);
  SceneObject& b = Child("b", {100, 30});
  ExpectRect(*ScreenRectOf(a), {540, 650, 200, 50});
  ExpectRect(*ScreenRectOf(b), {590, 610, 100, 30});
  group.stretch = true;
  ExpectRect(*ScreenRectOf(b), {20, 610, 1240, 30});
}

TEST_F(LayoutGroupTest, ARowGoesLeftToRightAndAGridFillsRowsTopDown) {
  LayoutGroup& group = canvas.AddComponent<LayoutGroup>();
  group.kind = LayoutKind::Row;
  group.spacing = 20;
  group.alignment = {0, 0.5f};
  SceneObject& a = Child("a", {100, 40});
  SceneObject& b = Child("b", {50, 60});
  SceneObject& c = Child("c", {10, 10});
  // It starts after the first child and the spacing, 100 + 20, and is centred in height: (720 -
  // 60) / 2 = 330.
  ExpectRect(*ScreenRectOf(b), {120, 330, 50, 60});

  group.kind = LayoutKind::Grid;
  // Two cells and a gap take 1220, leaving 30 on each side, while three would need 1840. Cells
  // replace the children's own sizes. The third child opens a second row at 620 - 20 - 100 = 500,
  // from the left edge of the block.
  group.cellSize = {600, 100};  // two columns in 1280
  group.alignment = {0.5f, 1};
  ExpectRect(*ScreenRectOf(a), {30, 620, 600, 100});
  ExpectRect(*ScreenRectOf(b), {650, 620, 600, 100});
  ExpectRect(*ScreenRectOf(c), {30, 500, 600, 100});
}

TEST_F(LayoutGroupTest, AGroupOrALabelThatFitsItsContentTakesItsSize) {
  // The height of 0 is replaced by the fitted one: 10 + 40 + 5 + 40 + 5 + 24 + 10 = 134. The width
  // stays at 300.
  SceneObject& dialog = Child("dialog", {300, 0});
  LayoutGroup& column = dialog.AddComponent<LayoutGroup>();
  column.fitToContent = true;
  column.padding = Padding::All(10);
  column.spacing = 5;
  for (int i = 0; i < 2; ++i) {
    SceneObject& button = world.CreateObject("button", &dialog);
    button.AddComponent<WidgetRect>().size = {200, 40};
  }
  TextLabel& label = world.CreateObject("label", &dialog).AddComponent<TextLabel>();
  label.object().AddComponent<WidgetRect>();
  label.text = "Leave the game?";
  label.fontSize = 20;
  label.fitToContent = true;
  const glm::vec2 text = EstimatedTextSize(label.text, 20, false);
  // The text has 15 characters, so this asks for more than half the font size for each on average.
  // A line is 1.2 times the font size high, here 24.
  EXPECT_GT(text.x, 15 * 20 * 0.5f);
  EXPECT_FLOAT_EQ(text.y, 24);
  // Centred on the screen, as tall as its children and its padding.
  ExpectRect(*ScreenRectOf(dialog), {490, 360 - 134 / 2.0f, 300, 134});
  EXPECT_FLOAT_EQ(ScreenRectOf(label.object())->width, text.x);
}

TEST(WidgetLayoutTest, TextBreaksAtSpacesIntoTheLinesItNeeds) {
  const glm::vec2 one = EstimatedTextSize("aaaa bbbb cccc", 10, false);
  const float word = EstimatedTextSize("aaaa", 10, false).x;
  // Two words and a space fit into two and a half words, three do not, so the text takes two lines
  // of 12. Without a width it stays on one line.
  const glm::vec2 wrapped = EstimatedTextSize("aaaa bbbb cccc", 10, false, word * 2.5f);
  EXPECT_FLOAT_EQ(wrapped.y, 2 * 12);
  EXPECT_LE(wrapped.x, word * 2.5f);
  EXPECT_FLOAT_EQ(one.y, 12);
  // A word longer than the line keeps a line of its own.
  EXPECT_FLOAT_EQ(EstimatedTextSize("aaaaaaaaaa b", 10, false, word).y, 2 * 12);
  // Characters, not bytes.
  EXPECT_FLOAT_EQ(EstimatedTextSize("\xc3\xa9t\xc3\xa9", 10, false).x,
                  EstimatedTextSize("ete", 10, false).x);
}

TEST_F(LayoutGroupTest, OnlyShownAuthoredWidgetsUnderACanvasHaveAScreenRect) {
  SceneObject& panel = Child("panel", {400, 300});
  // It has no WidgetRect, but its parent has one, so it counts as authored and takes the parent's
  // rect. The loose object below lacks one too and sits directly under the canvas, so it gets no
  // rect.
  SceneObject& caption = world.CreateObject("caption", &panel);  // fills its parent
  SceneObject& loose = world.CreateObject("loose", &canvas);
  SceneObject& outside = world.CreateObject("outside");
  // A WidgetRect alone is not enough: without a canvas above it there is no screen to place it on.
  outside.AddComponent<WidgetRect>();
  ExpectRect(*ScreenRectOf(caption), {440, 210, 400, 300});
  EXPECT_TRUE(IsAuthored(caption));
  EXPECT_FALSE(ScreenRectOf(loose));
  EXPECT_FALSE(ScreenRectOf(outside));
  panel.SetActive(false);
  EXPECT_FALSE(ScreenRectOf(caption));
}

}  // namespace
}  // namespace contrail
