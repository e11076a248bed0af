/*
 * Checks when a world removes objects and swaps scenes, and what its lookups find before and
 * after. Recorder components write their life steps into a journal as "object.step", and the tests
 * run frames by hand and compare what was written. The scene tests share a fixture with two
 * registered scenes, whose builders read flags that a test sets before loading. The later tests
 * build worlds of their own to cover lookups by tag, name, path and component, and copies made
 * from templates.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "support/log_capture.h"
#include "support/recorder.h"

namespace contrail::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A frame of this length holds one physics step at normal time scale, so the expected journals
// have one physics entry per object and frame.
constexpr double kStep = Clock::kPhysicsStep;

// Destroys its own object while being created.
class SelfDestroying : public Recorder {
 public:
  // The base call comes first so that the creation is in the journal before the destroy is asked
  // for. The request does not cut the creation short: the enable step still follows it.
  void OnCreate() override {
    Recorder::OnCreate();
    world().Destroy(object());
  }
};

// Marks its object during creation, so the mark is in place before a later scene load decides what
// to remove.
class Surviving : public Recorder {
 public:
  void OnCreate() override {
    Recorder::OnCreate();
    world().MarkSurvivor(object());
  }
};

class DestroySceneTest : public ::testing::Test {
 protected:
  // The builders run when a scene loads, not here. They reach the flags through `this`, so a test
  // can still set them after SetUp, as long as it does so before the load.
  void SetUp() override {
    world.scenes.Register("First", 0, [this](World& w) {
      AddRecorder(w.CreateObject("Old"), journal);
      if (withSurvivor) AddRecorder<Surviving>(w.CreateObject("Keeper"), journal);
    });
    world.scenes.Register("Second", 1, [this](World& w) {
      AddRecorder(w.CreateObject("New"), journal);
      if (withSelfDestroying) AddRecorder<SelfDestroying>(w.CreateObject("Doomed"), journal);
    });
  }
  Journal journal;  // outlives the world, whose sequences write to it as they end
  World world;
  bool withSurvivor = false;
  bool withSelfDestroying = false;
};

TEST_F(DestroySceneTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesGoAbsent) {
  world.BootScene("First");
  SceneObject* old = world.FindByName("Old");
  ASSERT_NE(old, nullptr);
  Ref<SceneObject> handle(*old);
  Ref<Recorder> component(old->GetComponent<Recorder>());
  // Gets the first-frame step out of the way, so the journal compared below holds only the steps
  // of an ordinary frame.
  world.Frame(kStep);
  journal.clear();

  world.Destroy(*old);
  EXPECT_TRUE(handle);
  EXPECT_EQ(world.FindByName("Old"), old);  // still present until the frame ends
  // The object takes part in the whole frame and is disabled and destroyed after the last late
  // step.
  world.Frame(kStep);
  EXPECT_THAT(journal,
              ElementsAre("Old.physics", "Old.frame", "Old.late", "Old.disable", "Old.destroy"));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(component);
  EXPECT_EQ(world.FindByName("Old"), nullptr);
  // The handle must still know the name of the object that is gone, since the message is checked
  // for it.
  try {
    handle->name();
    FAIL() << "using an absent handle must throw";
  } catch (const AbsentReference& e) {
    EXPECT_THAT(e.what(), HasSubstr("'Old'"));
  }
  // A handle that never pointed at an object throws the same type.
  EXPECT_THROW(Ref<SceneObject>()->name(), AbsentReference);
}

TEST_F(DestroySceneTest, DelayedDestroyWaitsForGameTime) {
  world.BootScene("First");
  Ref<SceneObject> old(world.FindByName("Old"));
  world.Destroy(*old, 0.1);
  // Four steps of 0.02 s make 0.08 s, just short of the 0.1 s delay.
  for (int i = 0; i < 4; ++i) world.Frame(kStep);
  EXPECT_TRUE(old);
  world.clock.timeScale = 0;  // game time stands still, and so does the delay
  // Ten more frames would be 0.2 s if the delay counted real time, enough to remove the object.
  for (int i = 0; i < 10; ++i) world.Frame(kStep);
  EXPECT_TRUE(old);
  world.clock.timeScale = 1;
  // The fifth step of game time completes the 0.1 s.
  world.Frame(kStep);
  EXPECT_FALSE(old);
}

TEST_F(DestroySceneTest, SceneLoadReplacesTheSceneAtTheEndOfTheFrame) {
  const LogCapture logged;
  // Must be set before the boot, because the scene's builder reads it there.
  withSurvivor = true;
  world.BootScene("First");
  Ref<SceneObject> keeper(world.FindByName("Keeper"));
  world.Frame(kStep);
  journal.clear();

  world.LoadScene("Second");
  EXPECT_EQ(world.activeSceneName(), "First");  // code after the request runs on
  world.Frame(kStep);
  // Keeper was created after Old but steps before it, since survivors stand ahead of the scene's
  // own objects. The old scene is destroyed before the new one is created, and Keeper is neither
  // disabled nor destroyed.
  EXPECT_THAT(journal, ElementsAre("Keeper.physics", "Old.physics", "Keeper.frame", "Old.frame",
                                   "Keeper.late", "Old.late", "Old.disable", "Old.destroy",
                                   "New.create", "New.enable"));
  EXPECT_EQ(world.activeSceneName(), "Second");
  EXPECT_EQ(world.activeSceneIndex(), 1);
  EXPECT_TRUE(keeper);
  journal.clear();
  world.Frame(kStep);
  // New's first-frame step waits for the frame after the load. Keeper does not get a second one,
  // because the load did not create it anew.
  EXPECT_THAT(journal, ElementsAre("New.first", "Keeper.physics", "New.physics", "Keeper.frame",
                                   "New.frame", "Keeper.late", "New.late"));
  EXPECT_THAT(logged.lines(), ElementsAre("scene: First 0", "scene: Second 1"));
}

TEST_F(DestroySceneTest, ObjectDestroyedInItsCreationNeverRunsAFirstFrame) {
  withSelfDestroying = true;
  // The destroy asked for during creation is carried out before BootScene returns, with no frame
  // run.
  world.BootScene("Second");
  EXPECT_THAT(journal, ElementsAre("New.create", "New.enable", "Doomed.create", "Doomed.enable",
                                   "Doomed.disable", "Doomed.destroy"));
  journal.clear();
  world.Frame(kStep);
  EXPECT_THAT(journal, ElementsAre("New.first", "New.physics", "New.frame", "New.late"));
}

TEST_F(DestroySceneTest, UnknownSceneIsRefusedWithAnError) {
  world.BootScene("First");
  // Starts after the boot, so the lines of the scene load are not captured.
  const LogCapture logged;
  // A refusal, by name or by index, returns false and leaves nothing pending for the end of the
  // next frame.
  EXPECT_FALSE(world.LoadScene("Nowhere"));
  EXPECT_FALSE(world.LoadScene(7));
  world.Frame(kStep);
  EXPECT_EQ(world.activeSceneName(), "First");
  ASSERT_FALSE(logged.errors().empty());
  // The index was asked for last, so the last error is the one about 7.
  EXPECT_THAT(logged.errors().back(), HasSubstr("7"));
}

TEST(TagLookup, SeesActiveObjectsOnlyInHierarchyOrder) {
  World world;
  SceneObject& a = world.CreateObject("A");
  SceneObject& b = world.CreateObject("B");
  SceneObject& child = world.CreateObject("Child", &a);
  // Tagged as B, Child, A on purpose: a lookup that answered in tagging order would fail the
  // checks below.
  for (SceneObject* o : {&b, &child, &a}) o->SetTag("Enemy");
  EXPECT_EQ(world.FindWithTag("Enemy"), &a);
  EXPECT_THAT(world.FindAllWithTag("Enemy"), ElementsAre(&a, &child, &b));
  // The test function turns A down, and the search goes on to A's child before the next root.
  EXPECT_EQ(world.FirstWithTag("Enemy", [&](SceneObject& o) { return &o != &a; }), &child);
  EXPECT_EQ(world.FirstWithTag("Enemy", [](SceneObject&) { return false; }), nullptr);
  a.SetActive(false);  // hides its child too
  EXPECT_THAT(world.FindAllWithTag("Enemy"), ElementsAre(&b));
  EXPECT_EQ(world.FirstWithTag("Enemy", [](SceneObject&) { return true; }), &b);
  // A and its child are hidden and B is turned down, so nothing is left to return.
  EXPECT_EQ(world.FirstWithTag("Enemy", [&](SceneObject& o) { return &o != &b; }), nullptr);
  // The new tag replaces the old one, so B leaves one lookup and enters the other.
  b.SetTag("Player");
  EXPECT_EQ(world.FindWithTag("Enemy"), nullptr);
  EXPECT_EQ(world.FindWithTag("Player"), &b);
  world.Destroy(b);
  world.Frame(kStep);
  EXPECT_EQ(world.FindWithTag("Player"), nullptr);
}

TEST(NameLookup, IndexFollowsRenamesDestroysAndHierarchyOrder) {
  World world;
  SceneObject& a = world.CreateObject("Box");
  SceneObject& holder = world.CreateObject("Holder");
  SceneObject& inner = world.CreateObject("Box", &holder);
  SceneObject& c = world.CreateObject("Box");
  SceneObject& kept = world.CreateObject("Box");
  // The survivor mark moves this object ahead of the ordinary roots, although it was created last.
  world.MarkSurvivor(kept);
  holder.SetActive(false);
  EXPECT_THAT(world.FindAllNamed("Box"), ElementsAre(&kept, &a, &inner, &c));  // inactive too
  const auto any = [](SceneObject&) { return true; };
  EXPECT_EQ(world.FirstNamed("Box", any), &kept);
  // The inner box was not switched off itself; it counts as inactive because its holder is.
  EXPECT_EQ(world.FirstNamed("Box", [](SceneObject& o) { return !o.activeInHierarchy(); }), &inner);
  // Still first in order, but FindByName now passes over it, while FindAllNamed and FirstNamed go
  // on seeing it.
  kept.SetActive(false);
  EXPECT_EQ(world.FindByName("Box"), &a);  // active ones only
  world.Destroy(a);  // leaves from the middle of its name's objects
  world.Frame(kStep);
  EXPECT_THAT(world.FindAllNamed("Box"), ElementsAre(&kept, &inner, &c));
  // The rename must take the object out of the old name's list as well as put it into the new one.
  c.SetName("Crate");
  EXPECT_THAT(world.FindAllNamed("Box"), ElementsAre(&kept, &inner));
  EXPECT_THAT(world.FindAllNamed("Crate"), ElementsAre(&c));
  EXPECT_EQ(world.FirstNamed("Crate", any), &c);
  EXPECT_EQ(world.FirstNamed("Crate", [](SceneObject&) { return false; }), nullptr);
  // Away from its inactive holder it becomes active, and with the survivor switched off it is the
  // one active box left.
  inner.SetParent(nullptr);  // now the last root, and active
  EXPECT_EQ(world.FindByName("Box"), &inner);
  // A copy's objects are found once the copy is in place.
  std::size_t seenWhileBuilding = 0;
  SceneObject* firstWhileBuilding = nullptr;
  // The builder looks up the name its own copy will have. It finds only the crate that already
  // stood in the world, so the count is 1 and not 2.
  const Template crate{"Crate", [&](SceneObject&) {
                         seenWhileBuilding = world.FindAllNamed("Crate").size();
                         firstWhileBuilding = world.FirstNamed("Crate", any);
                       }};
  SceneObject& copy = world.Instantiate(crate, &holder);
  EXPECT_EQ(seenWhileBuilding, 1u);
  EXPECT_EQ(firstWhileBuilding, &c);
  // The copy is newer but comes first, because its holder stands before the other crate among the
  // roots.
  EXPECT_THAT(world.FindAllNamed("Crate"), ElementsAre(&copy, &c));
  EXPECT_EQ(world.FirstNamed("Crate", any), &copy);
  EXPECT_TRUE(world.FindAllNamed("Nothing").empty());
  EXPECT_EQ(world.FirstNamed("Nothing", any), nullptr);
}

TEST(Lookup, PathsChildIndexAndComponentSearches) {
  World world;
  SceneObject& canvas = world.CreateObject("Canvas");
  SceneObject& panel = world.CreateObject("ExCanvas", &canvas);
  SceneObject& text = world.CreateObject("ExclamationText", &panel);
  Recorder& r = text.AddComponent<Recorder>();
  // The path starts below the object it is asked of, so it does not name the canvas itself.
  EXPECT_EQ(canvas.Find("ExCanvas/ExclamationText"), &text);
  EXPECT_EQ(canvas.Find("ExCanvas/Missing"), nullptr);
  EXPECT_EQ(&canvas.child(0), &panel);
  // The canvas has one child, so index 1 is just past the end and throws instead of giving null.
  EXPECT_THROW(canvas.child(1), std::out_of_range);
  EXPECT_EQ(canvas.GetComponentInChildren<Recorder>(), &r);
  EXPECT_EQ(world.FindFirst<Recorder>(), &r);
  // Switching off the middle object hides the text below it from both component searches unless
  // inactive ones are asked for.
  panel.SetActive(false);
  EXPECT_EQ(world.FindFirst<Recorder>(), nullptr);
  EXPECT_EQ(canvas.GetComponentInChildren<Recorder>(true), &r);
  EXPECT_EQ(canvas.Find("ExCanvas/ExclamationText"), &text);  // paths see inactive objects
}

TEST(Templates, CopiesAreBuiltFreshAndRunCreationInsideTheCall) {
  Journal journal;  // outlives the world, whose sequences write to it as they end
  World world;
  // The builder gets a root that already exists and adds the rest through the root's world. It
  // holds the journal by reference, so the journal must outlive each use of the template.
  Template plane{"Plane", [&](SceneObject& root) {
                   AddRecorder(root, journal);
                   AddRecorder(root.world().CreateObject("Wing", &root), journal);
                 }};
  SceneObject& parent = world.CreateObject("Hangar");
  SceneObject& first = world.Instantiate(plane, &parent);
  // Creation and enabling are over when Instantiate returns; no frame has run yet.
  EXPECT_THAT(journal, ElementsAre("Plane.create", "Plane.enable", "Wing.create", "Wing.enable"));
  SceneObject& second = world.Instantiate(plane, &parent);
  EXPECT_NE(&first, &second);
  EXPECT_EQ(second.name(), "Plane");
  EXPECT_EQ(parent.childCount(), 2u);
  journal.clear();
  world.Frame(kStep);
  // One first-frame step for each copy: the two share the template but no component.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Plane.first"), 2);

  // A copy whose build fails leaves nothing behind.
  Template broken{"Broken", [](SceneObject& root) {
                    // The part is made and tagged before the throw, so anything left behind would
                    // show up in the tag lookup below.
                    root.world().CreateObject("Part", &root).SetTag("Enemy");
                    throw std::runtime_error("no such mesh");
                  }};
  EXPECT_THROW(world.Instantiate(broken, &parent), std::runtime_error);
  EXPECT_EQ(parent.childCount(), 2u);
  EXPECT_EQ(world.FindWithTag("Enemy"), nullptr);
  // The one root is the hangar, so the failed copy was not left behind as a root either.
  EXPECT_EQ(world.Roots().size(), 1u);
}

}  // namespace
}  // namespace contrail::testing
