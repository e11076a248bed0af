/*
 * Runs an enemy's screen marker and the lock on the main target through simulated frames, then
 * reads back the marker's place, sprite and tag, the log and the stored objective state.
 * MarkerTest supplies the camera, canvas and marker template; TargetLockTest adds a target with
 * the marker on its root and the lock on a child, and moves it before or behind the camera to
 * begin or end a sighting. A full run goes from sighting to lock after one second, to the stored
 * objective half a second later, and then waits for onUiOk before it enables the map item and
 * hands the marker to the other camera. That flag is static, so the fixture clears it around each
 * test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "combat/main_target_lock.h"
#include "combat/render_arrow_on_enemy.h"
#include "data/pref_keys.h"
#include "platform/core/scene_object.h"
#include "platform/kits/kit_expect.h"
#include "platform/kits/minimap.h"
#include "platform/render/renderer.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

using ::testing::ElementsAre;

// A camera at the origin looking along +Z, a HUD canvas, and an enemy marker
// template whose image carries a hidden distance label.
class MarkerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The flag outlives the engine, so a value left by an earlier test would let the lock complete
    // without waiting.
    MainTargetLock::onUiOk = false;
    droneCam = &world().CreateObject("droneCam").AddComponent<Camera>();
    canvas = &world().CreateObject("canvas");
    canvas->AddComponent<Canvas>();
    arrow = std::make_shared<Template>(Template{"EnemyArrow", [](SceneObject& root) {
                                                  root.AddComponent<Image>();
                                                  SceneObject& label =
                                                      root.world().CreateObject("DistText", &root);
                                                  // The lock logs this text when it completes, which
                                                  // is how a test recognises that the label was found.
                                                  label.AddComponent<TextLabel>().text = "1200m";
                                                  // Hidden at first, so that finding it active later
                                                  // proves the completed lock switched it on.
                                                  label.SetActive(false);
                                                }});
  }
  void TearDown() override {
    MainTargetLock::onUiOk = false;
    EngineTest::TearDown();
  }

  RenderArrowOnEnemy& Marker(SceneObject& enemy) {
    // The fields are filled in after the component is added, so call this before running the first
    // frame; tests touch img only after a frame.
    RenderArrowOnEnemy& marker = enemy.AddComponent<RenderArrowOnEnemy>();
    marker.arrowImage = arrow;
    marker.canvas = canvas;
    marker.droneCam = droneCam;
    return marker;
  }
  glm::vec3 MarkerAt(const RenderArrowOnEnemy& marker) const {
    return marker.img->transform().position();
  }

  Camera* droneCam = nullptr;
  SceneObject* canvas = nullptr;
  std::shared_ptr<Template> arrow;
};

TEST_F(MarkerTest, ANewMarkerStandsOnTheScreenPointUntilThePhysicsStepLiftsIt) {
  SceneObject& enemy = world().CreateObject("Enemy");
  enemy.transform().localPosition = {-5, -5, 10};  // low left, inside the window
  RenderArrowOnEnemy& marker = Marker(enemy);
  const glm::vec3 screen = droneCam->WorldToScreenPoint({-5, -5, 10});
  // The marker follows while x is below 430 and the raised y, 30 above the screen point, is below
  // 270. These checks make sure that the chosen spot meets both limits.
  ASSERT_LT(screen.x, 430);
  ASSERT_LT(screen.y + 30, 270);

  Frames(1);  // the first frame holds no physics step
  ASSERT_TRUE(marker.img);
  EXPECT_EQ(marker.img->object().parent(), canvas);
  EXPECT_EQ(marker.img->object().name(), "EnemyArrow");
  EXPECT_TRUE(Near(MarkerAt(marker), screen));
  // Turned half round about the screen's axis.
  EXPECT_TRUE(Near(marker.img->transform().up(), {0, -1, 0}));
  // A half turn about the x axis would also point up downwards, but it would reverse forward; the
  // unchanged forward rules that out.
  EXPECT_TRUE(Near(marker.img->transform().forward(), {0, 0, 1}));
  EXPECT_TRUE(marker.arrowRenderCheck);
  // The copy names its enemy, so the screen can find it out of view too.
  const WorldMarker* marks = marker.img->object().GetComponent<WorldMarker>();
  ASSERT_TRUE(marks);
  EXPECT_EQ(marks->target, Ref<SceneObject>(enemy));
  // The second frame brings a physics step, which places the marker 30 above the screen point.
  Frames(1);
  EXPECT_TRUE(Near(MarkerAt(marker), screen + glm::vec3(0, 30, 0)));
}

TEST_F(MarkerTest, MarkerFollowsOnlyStrictlyInsideTheWindow) {
  // An 860 × 480 screen puts a point straight ahead at exactly (430, 240).
  droneCam->pixelWidth = 860;
  // At this size a point on the camera's axis gives x = 430 and y + 30 = 270, exactly on both
  // limits, so offsets of 0.1 are enough to test either side.
  droneCam->pixelHeight = 480;
  SceneObject& enemy = world().CreateObject("Enemy");
  enemy.transform().localPosition = {-1, -1, 10};
  RenderArrowOnEnemy& marker = Marker(enemy);
  Frames(2);
  struct Case {
    const char* what;
    glm::vec3 at;
    bool moves;
  } cases[] = {
      {"x at 430", {0, -0.1f, 10}, false},
      {"y + 30 at 270", {-0.1f, 0, 10}, false},
      {"just inside both", {-0.1f, -0.1f, 10}, true},
      {"far right", {6, -1, 10}, false},
      {"below the bottom", {-1, -30, 10}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Parked far away, so a marker that doesn't follow can't be near the expected point by chance
    // or from the previous row.
    marker.img->transform().localPosition = {-1000, -1000, 0};
    enemy.transform().localPosition = c.at;
    // Two frames, because a single one may pass without the physics step that moves the marker.
    Frames(2);
    const glm::vec3 v = droneCam->WorldToScreenPoint(c.at);
    // Rows that expect no movement pass when the marker is still away from the point, so one
    // comparison serves both outcomes.
    EXPECT_EQ(static_cast<bool>(Near(MarkerAt(marker), {v.x, v.y + 30, v.z})), c.moves);
  }
}

// The main target: a marker on the target's root and, on a child, the rendered
// part that the lock watches.
class TargetLockTest : public MarkerTest {
 protected:
  void SetUp() override {
    MarkerTest::SetUp();
    fpsCamera = &world().CreateObject("fpsCamera").AddComponent<Camera>();
    mainTarget = &world().CreateObject("MainTarget");
    mainTarget->transform().localPosition = {0, 0, 50};
    // Starts disabled because enabling it is one of the last things a completed lock does.
    mainTarget->AddComponent<MapItem>().SetEnabled(false);
    marker = &Marker(*mainTarget);
    SceneObject& hull = world().CreateObject("Hull", mainTarget);
    hull.AddComponent<MeshRenderer>();
    lock = &hull.AddComponent<MainTargetLock>();
    lock->targetObj = mainTarget;
    // Despite its name this field takes the sprite drawn on the marker once locked; the object to
    // lock is targetObj.
    lock->target = lockSprite;
    // With these two waits an unbroken sighting locks at about 1 s and stores the objective at
    // about 1.5 s; the durations in the tests are chosen around those moments.
    lock->waittolock = 1;
    lock->waitAfterLock = 0.5f;
    lock->fpsCamera = fpsCamera;
  }
  // Frames last 1/60 s. Adding 0.5 rounds to the nearest count, as a product just under a whole
  // number would otherwise lose a frame: 1.1 s gives 66.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  void InView(bool inView) {
    // The cameras stand at the origin looking along +Z, so a negative z puts the target behind
    // them.
    mainTarget->transform().localPosition = {0, 0, inView ? 50.0f : -50.0f};
  }
  bool Locked() const { return marker->img->sprite == lockSprite; }
  int ObjectiveOnDisk() const {
    // A second store reads the file afresh, so the value counts only if it was really saved; -1
    // means the key is absent.
    PreferenceStore disk(engine->prefs.File());
    disk.Load();
    return disk.GetInt(pref_keys::kObjectiveState, -1);
  }

  const std::shared_ptr<const Sprite> lockSprite = std::make_shared<Sprite>(Sprite{"Lock", {}});
  Camera* fpsCamera = nullptr;
  SceneObject* mainTarget = nullptr;
  RenderArrowOnEnemy* marker = nullptr;
  MainTargetLock* lock = nullptr;
};

TEST_F(TargetLockTest, ABriefSightingLocksNothing) {
  Seconds(0.5);
  InView(false);
  // Well past the one-second wait, so a lock still pending from the short sighting would have
  // shown up by now.
  Seconds(3);
  EXPECT_THAT(logged.Texts("log"),
              ElementsAre(" i am visible now lock the target on me", "i am still not visible yet"));
  EXPECT_FALSE(Locked());
  EXPECT_NE(marker->img->object().tag(), "TargetPointer");
  EXPECT_FALSE(engine->prefs.HasKey(pref_keys::kObjectiveState));
}

TEST_F(TargetLockTest, StayingInViewLocksReportsAndCompletesOnceOk) {
  Seconds(1.1);
  EXPECT_THAT(logged.Texts("log"),
              ElementsAre(" i am visible now lock the target on me", " target has been locked"));
  EXPECT_TRUE(Locked());
  EXPECT_EQ(marker->img->object().tag(), "TargetPointer");
  // At 1.1 s the lock is done, but the half-second wait after it is still running.
  EXPECT_FALSE(engine->prefs.HasKey(pref_keys::kObjectiveState));
  Seconds(0.5);
  EXPECT_EQ(engine->prefs.GetInt(pref_keys::kObjectiveState), 2);
  EXPECT_EQ(ObjectiveOnDisk(), 2);  // saved at once

  // Without the OK nothing more happens, however long it takes.
  Seconds(10);
  EXPECT_FALSE(mainTarget->GetComponent<MapItem>()->enabled());
  EXPECT_EQ(marker->droneCam.TryGet(), droneCam);

  // Completion follows about three seconds after the OK: not yet at 2.9 s, done at 3.1 s.
  MainTargetLock::onUiOk = true;
  Seconds(2.9);
  EXPECT_FALSE(mainTarget->GetComponent<MapItem>()->enabled());
  Seconds(0.2);
  EXPECT_TRUE(mainTarget->GetComponent<MapItem>()->enabled());
  EXPECT_EQ(marker->droneCam.TryGet(), fpsCamera);
  // Child 0 is the distance label, which the template creates hidden.
  EXPECT_TRUE(marker->img->object().child(0).activeSelf());
  EXPECT_THAT(logged.Texts("log"),
              ElementsAre(" i am visible now lock the target on me", " target has been locked",
                          "the name of the child is DistText", "1200m"));

  // Locked for good: leaving and coming back starts nothing new. The marker's
  // camera is now fpsCamera, which looks the same way.
  logged.clear();
  InView(false);
  Seconds(0.5);
  InView(true);
  // Longer than the 1 + 0.5 + 3 s a full run takes, so a second lock would have left its lines in
  // the log; just the sighting messages appear.
  Seconds(5);
  EXPECT_THAT(logged.Texts("log"),
              ElementsAre("i am still not visible yet", " i am visible now lock the target on me"));
}

TEST_F(TargetLockTest, LeavingWhileWaitingForOkKeepsTheSpriteAndReturningLocksAgain) {
  Seconds(2);
  ASSERT_EQ(engine->prefs.GetInt(pref_keys::kObjectiveState), 2);
  // Reset by hand, so that a later 2 can only come from a second lock.
  engine->prefs.SetInt(pref_keys::kObjectiveState, 0);
  InView(false);
  Seconds(1);
  EXPECT_TRUE(Locked());
  EXPECT_EQ(marker->img->object().tag(), "TargetPointer");

  marker->img->sprite = nullptr;  // to see the lock draw it again
  InView(true);
  Seconds(0.9);
  EXPECT_FALSE(Locked());
  Seconds(0.2);
  EXPECT_TRUE(Locked());
  // The new lock is 1.1 s into the sighting, so the objective keeps the reset value until its own
  // half second has passed.
  EXPECT_EQ(engine->prefs.GetInt(pref_keys::kObjectiveState), 0);
  Seconds(0.5);
  EXPECT_EQ(engine->prefs.GetInt(pref_keys::kObjectiveState), 2);
  // The logged text itself begins with a space, hence the two spaces after the colon.
  EXPECT_EQ(logged.Count("log:  target has been locked"), 2);
  EXPECT_EQ(logged.Count("log: i am still not visible yet"), 1);
}

}  // namespace
}  // namespace contrail::testing
