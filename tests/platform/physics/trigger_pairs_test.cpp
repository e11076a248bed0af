// Pairs with a trigger are told only whether the shapes meet, in each step:
// a pair enters in the first step its shapes meet, stays while they do,
// however deep one is in the other, and leaves in the first step they are
// apart, for every kind of shape a collider has.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/clock.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

// One letter per trigger event of its object: Enter, Stay, Leave.
class Letters : public Component {
 public:
  std::string* letters = nullptr;
  void OnTriggerEnter(Collider&) override { *letters += 'E'; }
  void OnTriggerStay(Collider&) override { *letters += 'S'; }
  void OnTriggerExit(Collider&) override { *letters += 'L'; }
};

// A collider reaching 1 m from its centre along x (a hull adds its margin).
struct Kind {
  const char* name;
  std::function<Collider&(SceneObject&)> add;
};

std::shared_ptr<Mesh> Octahedron() {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  return mesh;
}

const Kind kKinds[] = {
    {"sphere",
     [](SceneObject& o) -> Collider& {
       SphereCollider& sphere = o.AddComponent<SphereCollider>();
       sphere.radius = 1;
       return sphere;
     }},
    {"box",
     [](SceneObject& o) -> Collider& {
       BoxCollider& box = o.AddComponent<BoxCollider>();
       box.size = glm::vec3(2);
       return box;
     }},
    {"capsule",
     [](SceneObject& o) -> Collider& {
       CapsuleCollider& capsule = o.AddComponent<CapsuleCollider>();
       capsule.radius = 0.5f;
       capsule.height = 2;
       capsule.direction = 0;
       return capsule;
     }},
    {"hull",
     [](SceneObject& o) -> Collider& {
       MeshCollider& hull = o.AddComponent<MeshCollider>();
       hull.sharedMesh = Octahedron();
       return hull;
     }},
};

class TriggerPairsTest : public EngineTest {};

TEST_F(TriggerPairsTest, APairTouchesInEachStepItsShapesMeetAndNoLonger) {
  // Where the trigger's centre stands in each step, and the letters of that step.
  const struct {
    float x;
    const char* letters;
  } steps[] = {{-4, ""}, {-1.9f, "E"}, {0, "S"}, {1.9f, "S"}, {2.2f, "L"}, {4, ""}};
  for (const Kind& trigger : kKinds)
    for (const Kind& solid : kKinds) {
      SCOPED_TRACE(std::string(trigger.name) + " trigger, " + solid.name + " solid");
      std::string letters;
      SceneObject& probe = world().CreateObject("Probe");
      probe.transform().localPosition = {steps[0].x, 0, 0};
      probe.AddComponent<RigidBody>().isKinematic = true;
      trigger.add(probe).isTrigger = true;
      probe.AddComponent<Letters>().letters = &letters;
      SceneObject& target = world().CreateObject("Target");
      solid.add(target);
      for (const auto& step : steps) {
        probe.transform().localPosition = {step.x, 0, 0};
        letters.clear();
        world().Frame(Clock::kPhysicsStep);
        EXPECT_EQ(letters, step.letters) << "at x = " << step.x;
      }
      world().Destroy(probe);
      world().Destroy(target);
      world().Frame(Clock::kPhysicsStep);
    }
}

}  // namespace
}  // namespace contrail::testing
