#include "platform/kits/navigation_agent.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/core/scene_object.h"
#include "platform/kits/kit_expect.h"
#include "platform/physics/physics.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

// Frames of 1/60 s hold 5 physics steps of 0.02 s in every 6.
class NavigationAgentTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    agent = &world().CreateObject("Passenger").AddComponent<NavigationAgent>();
    agent->speed = 2;
    agent->onArrival = [this] { ++arrivals; };
  }
  // A static slab whose top is at `top`, spanning x from `fromX` to `toX`.
  void Ground(float fromX, float toX, float top) {
    SceneObject& slab = world().CreateObject("Ground");
    slab.transform().localPosition = {(fromX + toX) / 2, top - 0.5f, 0};
    slab.AddComponent<BoxCollider>().size = {toX - fromX, 1, 20};
  }
  glm::vec3 Position() const { return agent->transform().position(); }
  NavigationAgent* agent = nullptr;
  int arrivals = 0;
};

TEST_F(NavigationAgentTest, WalksToTheDestinationFacingItAndReportsTheArrivalOnce) {
  agent->SetDestination({0, 0, -4});
  Frames(60);  // 1 s
  EXPECT_TRUE(Near(Position(), {0, 0, -2}));
  EXPECT_TRUE(Near(agent->transform().forward(), {0, 0, -1}));
  EXPECT_NEAR(agent->remainingDistance(), 2, 1e-3f);
  EXPECT_FALSE(agent->arrived());
  Frames(120);
  EXPECT_TRUE(Near(Position(), {0, 0, -4}));
  EXPECT_TRUE(agent->arrived());
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(arrivals, 1);

  // A new destination is a new arrival; one within the stopping distance arrives at once.
  agent->stoppingDistance = 1;
  agent->SetDestination({0, 0, -8});
  Frames(180);
  EXPECT_TRUE(Near(Position(), {0, 0, -7}));
  agent->SetDestination({0.5f, 0, -7});
  Frames(2);  // at least one physics step
  EXPECT_EQ(arrivals, 3);
  EXPECT_TRUE(Near(Position(), {0, 0, -7}));
}

TEST_F(NavigationAgentTest, KeepsItsFeetOnTheGroundUpAStepAndOverAGap) {
  Ground(-10, 2.5f, 0);
  Ground(2.5f, 6, 1.5f);  // a step it can climb
  Ground(8, 20, 0.5f);
  agent->SetDestination({10, 40, 0});  // the height of the destination does not matter
  Frames(60);
  EXPECT_TRUE(Near(Position(), {2, 0, 0}));
  Frames(30);
  EXPECT_TRUE(Near(Position(), {3, 1.5f, 0}));
  Frames(60);
  EXPECT_TRUE(Near(Position(), {5, 1.5f, 0}));
  Frames(60);  // over the gap it keeps its height
  EXPECT_TRUE(Near(Position(), {7, 1.5f, 0}));
  Frames(60);
  EXPECT_TRUE(Near(Position(), {9, 0.5f, 0}));
  Frames(60);
  EXPECT_TRUE(Near(Position(), {10, 0.5f, 0}));
  EXPECT_EQ(arrivals, 1);
}

TEST_F(NavigationAgentTest, StandsStillWhenDisabledOrStoppedAndRefusesABadDestination) {
  agent->SetEnabled(false);
  agent->SetDestination({4, 0, 0});
  Frames(60);
  EXPECT_TRUE(Near(Position(), {0, 0, 0}));
  agent->SetEnabled(true);
  Frames(60);
  EXPECT_TRUE(Near(Position(), {2, 0, 0}));

  agent->SetDestination({std::numeric_limits<float>::quiet_NaN(), 0, 0});
  EXPECT_EQ(logged.Count("error: Passenger: navigation destination is not a number"), 1);
  EXPECT_TRUE(Near(agent->destination(), {4, 0, 0})) << "the old destination is kept";
  agent->ResetPath();
  Frames(60);
  EXPECT_TRUE(Near(Position(), {2, 0, 0}));
  EXPECT_EQ(agent->remainingDistance(), 0);
  EXPECT_EQ(arrivals, 0);
}

}  // namespace
}  // namespace contrail::testing
