/*
 * Checks the walk over object trees, which visits a parent before its children and finishes one
 * branch before the next, and the component lookups that must keep to the same order. The fixture
 * builds one small tree and turns a walk into a list of strings for the tests to compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace contrail {
namespace {
using ::testing::ElementsAre;

// Roots A and E; A holds B (holding C) and D.
class HierarchyWalkTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so the world must come first and each
  // parent before its children.
  World world;
  SceneObject& a = world.CreateObject("A");
  SceneObject& b = world.CreateObject("B", &a);
  SceneObject& c = world.CreateObject("C", &b);
  SceneObject& d = world.CreateObject("D", &a);
  SceneObject& e = world.CreateObject("E");

  std::vector<std::string> Walked(const std::string& skipBelow, const std::string& stopAt) {
    std::vector<std::string> seen;
    const std::vector<SceneObject*> roots{&a, &e};
    const bool finished = WalkHierarchy(roots, [&](SceneObject& o, int depth) {
      // Noted before the decision below, so the object that stops the walk is still in the list. C
      // two levels down gives "C2".
      seen.push_back(o.name() + std::to_string(depth));
      if (o.name() == stopAt) return Walk::Stop;
      return o.name() == skipBelow ? Walk::SkipChildren : Walk::Children;
    });
    // The walk returns false when it was stopped early.
    if (!finished) seen.push_back("stopped");
    return seen;
  }
};

TEST_F(HierarchyWalkTest, VisitsInHierarchyOrderAndHonoursSkipAndStop) {
  EXPECT_THAT(Walked("", ""), ElementsAre("A0", "B1", "C2", "D1", "E0"));
  // Skipping leaves out C below B, but B's sibling D is still visited.
  EXPECT_THAT(Walked("B", ""), ElementsAre("A0", "B1", "D1", "E0"));
  EXPECT_THAT(Walked("", "C"), ElementsAre("A0", "B1", "C2", "stopped"));
}

TEST_F(HierarchyWalkTest, LookupsBelowAnObjectPassOverInactiveBranchesUnlessAsked) {
  struct Marker : Component {};
  Marker& deep = c.AddComponent<Marker>();
  Marker& later = e.AddComponent<Marker>();
  EXPECT_EQ(a.GetComponentInChildren<Marker>(), &deep);
  b.SetActive(false);
  EXPECT_EQ(a.GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(a.GetComponentInChildren<Marker>(true), &deep);
  // The world's search passes over the hidden branch and goes on to the next root.
  EXPECT_EQ(world.FindFirst<Marker>(), &later);
}

}  // namespace
}  // namespace contrail
