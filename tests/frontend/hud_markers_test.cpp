// Markers of world things on the screen: over targets in view, at the edge
// toward those out of it, health bars only near, hints at their controls.
#include "frontend/hud_markers.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <string>

#include "frontend/letterbox.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/ui/on_screen_controls.h"
#include "platform/ui/widgets.h"

namespace contrail::frontend {
namespace {

constexpr glm::vec2 kMiddle{kLogicalWidth / 2.0f, kLogicalHeight / 2.0f};

class HudMarkersTest : public ::testing::Test {
 protected:
  HudMarkersTest() {
    hud.AddComponent<Canvas>();
    eye.AddComponent<Camera>();  // at the origin, looking along +z
    view.camera = ViewOf(*eye.GetComponent<Camera>(), glm::vec3(0.0f));
  }

  SceneObject& Target(glm::vec3 at) {
    SceneObject& target = world.CreateObject("Target");
    target.transform().localPosition = at;
    return target;
  }
  // A marker on the HUD for `target`: an arrow unless `arrow` is false.
  SceneObject& Marker(SceneObject& target, bool arrow = true) {
    SceneObject& marker = world.CreateObject("Marker", &hud);
    marker.AddComponent<Image>();
    WorldMarker& marks = marker.AddComponent<WorldMarker>();
    marks.target = target;
    marks.arrow = arrow;
    return marker;
  }
  std::vector<UiItem> Place(SceneObject& marker) {
    std::vector<UiItem> items;
    PlaceMarker(marker, view, items);
    return items;
  }

  World world;
  SceneObject& hud = world.CreateObject("Hud");
  SceneObject& eye = world.CreateObject("Eye");
  WorldView view;
};

TEST_F(HudMarkersTest, AnArrowSitsOverATargetInViewAndPointsFromTheEdgeToOneOutOfIt) {
  struct Case {
    const char* what;
    glm::vec3 target;
    bool onEdge;
    glm::vec2 pointing;  // roughly
  };
  const Case cases[] = {
      {"ahead", {0, 0, 100}, false, {0, -1}},
      {"ahead and left", {-20, 5, 100}, false, {0, -1}},
      {"off to the right", {100, 0, 10}, true, {1, 0}},
      {"high above", {0, 200, 10}, true, {0, 1}},
      {"behind, to the right", {30, 0, -100}, true, {1, 0}},
      {"straight behind", {0, 0, -100}, true, {0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject& target = Target(c.target);
    const std::vector<UiItem> items = Place(Marker(target));
    ASSERT_EQ(items.size(), 1u);
    const UiItem& arrow = items.front();
    EXPECT_EQ(arrow.role, Role::Marker);
    EXPECT_GT(glm::dot(arrow.pointing, c.pointing), 0.9f);
    const glm::vec2 at = arrow.rect.center();
    const Rect screen{0, 0, kLogicalWidth, kLogicalHeight};
    EXPECT_TRUE(screen.Contains({arrow.rect.x, arrow.rect.y}));
    EXPECT_TRUE(
        screen.Contains({arrow.rect.x + arrow.rect.width, arrow.rect.y + arrow.rect.height}));
    const float toEdge = std::min({at.x, at.y, kLogicalWidth - at.x, kLogicalHeight - at.y});
    if (c.onEdge) {
      EXPECT_LT(toEdge, 60) << "not at the edge";
    } else {
      // Just above the target's point, pointing down at it.
      const ScreenPoint p = ToScreen(view.camera, c.target);
      EXPECT_NEAR(at.x, p.at.x, 1);
      EXPECT_GT(arrow.rect.y, p.at.y);
      EXPECT_LT(arrow.rect.y, p.at.y + 30);
    }
  }
}

// Over a big target the arrow clears what is drawn of it: the box of its
// model, not of a renderer with nothing to draw.
TEST_F(HudMarkersTest, AnArrowOverABigTargetClearsItsModel) {
  SceneObject& ship = Target({0, 0, 100});
  ship.AddComponent<MeshRenderer>();  // nothing to draw: a unit box at the ship's place
  SceneObject& hull = world.CreateObject("Model", &ship);
  hull.transform().localScale = {10, 20, 40};
  auto box = std::make_shared<Mesh>();
  for (int i = 0; i < 8; ++i)
    box->vertices.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
  hull.AddComponent<MeshFilter>().sharedMesh = box;
  hull.AddComponent<MeshRenderer>();
  const std::vector<UiItem> items = Place(Marker(ship));
  ASSERT_EQ(items.size(), 1u);
  // The hull's top nearest the camera, 10 m up at 80 m, is the highest point drawn.
  const float top = ToScreen(view.camera, {0, 10, 80}).at.y;
  EXPECT_GT(items[0].rect.y, top);
  EXPECT_LT(items[0].rect.y, top + 30);
}

TEST_F(HudMarkersTest, ALockSpriteCoversItsTargetInViewAndBecomesAnArrowOutOfIt) {
  SceneObject& target = Target({0, 0, 100});
  SceneObject& marker = Marker(target);
  marker.GetComponent<Image>()->sprite = std::make_shared<const Sprite>();
  std::vector<UiItem> items = Place(marker);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].pointing, glm::vec2(0));
  EXPECT_NEAR(glm::distance(items[0].rect.center(), kMiddle), 0, 1);

  target.transform().localPosition = {-100, 0, 10};
  items = Place(marker);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_LT(items[0].pointing.x, -0.9f);
  EXPECT_LT(items[0].rect.x, 60);
}

TEST_F(HudMarkersTest, LabelsGoAboveAndBelowAndNothingShowsForAGoneTarget) {
  SceneObject& target = Target({0, 0, 100});
  SceneObject& marker = Marker(target);
  marker.AddComponent<TextLabel>().text = "IN RANGE";
  world.CreateObject("Distance", &marker).AddComponent<TextLabel>().text = "CARRIER";
  SceneObject& hidden = world.CreateObject("Hidden", &marker);
  hidden.AddComponent<TextLabel>().text = "unseen";
  hidden.SetActive(false);
  std::vector<UiItem> items = Place(marker);
  ASSERT_EQ(items.size(), 3u);  // the arrow, its own label, the shown child's
  const UiItem& arrow = items[0];
  EXPECT_EQ(items[1].object, &marker);
  EXPECT_EQ(items[1].role, Role::Caption);
  EXPECT_GE(items[1].rect.y, arrow.rect.y + arrow.rect.height);
  EXPECT_EQ(items[2].object->name(), "Distance");
  EXPECT_LE(items[2].rect.y + items[2].rect.height, arrow.rect.y);

  // A disabled image draws no arrow; its words stay.
  marker.GetComponent<Image>()->SetEnabled(false);
  items = Place(marker);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].role, Role::Caption);

  world.Destroy(target);
  world.Frame(0.01);
  EXPECT_TRUE(Place(marker).empty());
}

TEST_F(HudMarkersTest, AHealthBarShowsOverItsTargetOnlyInViewAndNear) {
  struct Case {
    glm::vec3 target;
    bool shown;
  };
  for (const Case& c : {Case{{0, 0, 300}, true}, Case{{0, 0, 2500}, false},
                        Case{{300, 0, 10}, false}, Case{{0, 0, -300}, false}}) {
    SCOPED_TRACE(c.target.z);
    const std::vector<UiItem> items = Place(Marker(Target(c.target), false));
    ASSERT_EQ(items.size(), c.shown ? 1u : 0u);
    if (!c.shown) continue;
    EXPECT_EQ(items[0].role, Role::Widget);  // drawn as a bar, filled
    EXPECT_NEAR(items[0].rect.center().x, kMiddle.x, 1);
    EXPECT_GT(items[0].rect.y, kMiddle.y);
  }
  // Words without an arrow (the pull-up sign) stand above their target, readable.
  SceneObject& sign = world.CreateObject("Sign", &hud);
  sign.AddComponent<TextLabel>().text = "PULL UP";
  WorldMarker& over = sign.AddComponent<WorldMarker>();
  over.target = Target({0, 0, 30});
  over.arrow = false;
  const std::vector<UiItem> words = Place(sign);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].role, Role::Caption);
  EXPECT_GT(words[0].rect.y, kMiddle.y);
  EXPECT_GE(words[0].rect.height, 20);
}

TEST_F(HudMarkersTest, HintsPointAtTheirControlFromAboveAndFromTheMiddlesSide) {
  SceneObject& stick = world.CreateObject("Joystick", &hud);
  stick.AddComponent<Joystick>();
  for (const char* name : {"Down", "Across", "Third"})
    world.CreateObject(name, &stick).AddComponent<Image>();
  const Rect at{60, 60, 200, 200};  // bottom left
  std::vector<UiItem> items;
  PlaceHints(stick, at, items);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].object->name(), "Down");
  EXPECT_EQ(items[0].pointing, glm::vec2(0, -1));
  EXPECT_GE(items[0].rect.y, at.y + at.height);
  EXPECT_NEAR(items[0].rect.center().x, at.center().x, 1e-3);
  EXPECT_EQ(items[1].pointing, glm::vec2(-1, 0));  // from its right, toward the middle
  EXPECT_GE(items[1].rect.x, at.x + at.width);

  items.clear();
  PlaceHints(stick, {1000, 60, 200, 200}, items);  // bottom right: from its left
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].pointing, glm::vec2(1, 0));
  EXPECT_LE(items[1].rect.x + items[1].rect.width, 1000);
}

}  // namespace
}  // namespace contrail::frontend
