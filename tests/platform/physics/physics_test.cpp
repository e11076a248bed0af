/*
 * Runs whole engine frames and checks which contact hooks are called on which objects, how bodies
 * move, what a ray meets, and how changed or unusable fields are taken up. A test builds a small
 * scene, steps it, and compares what the hooks wrote into the fixture's journal. Taking the
 * journal also empties it, so an expectation covers just the steps since the previous take.
 * Colliders and bodies get their fields after they are added, and the next step is what reads
 * them.
 */
#include "platform/physics/physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/clock.h"
#include "platform/engine.h"
#include "support/engine_test.h"
#include "support/recorder.h"

namespace contrail::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Writes "<own object> <event> <other collider's object>" for every contact.
class ContactLog : public Component {
 public:
  // Borrowed from the fixture and dereferenced unchecked by Note, so it has to be set before the
  // first step that can bring a contact.
  Journal* journal = nullptr;
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("leave", other); }
  void OnCollisionEnter(const Collision& c) override { Hit("hit", c); }
  void OnCollisionStay(const Collision& c) override { Hit("touch", c); }
  void OnCollisionExit(const Collision& c) override { Hit("part", c); }
  Collision last;

 private:
  // The second name is that of the collider's own object, not of the body it belongs to, so a
  // touched child shows up under its own name.
  void Note(const char* what, const Collider& other) {
    journal->push_back(object().name() + " " + what + " " + other.object().name());
  }
  void Hit(const char* what, const Collision& c) {
    // Overwritten by each hit, touch and part: it shows the latest contact, so a test that wants
    // the first one must read it before stepping on.
    last = c;
    Note(what, *c.collider);
  }
};

// Throws on enter but not on stay or leave, so a lasting contact gives one error and not one per
// step.
class Thrower : public Component {
 public:
  void OnTriggerEnter(Collider&) override { throw std::runtime_error("bad hook"); }
};

class PhysicsTest : public EngineTest {
 protected:
  // One physics step per frame.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) world().Frame(Clock::kPhysicsStep);
  }
  // Takes what the journal holds and empties it.
  Journal Take() { return std::exchange(journal, {}); }

  // The position is local to the parent: a gun at y -3 under a plane at y 20 stands at y 17. The
  // log on the object makes both sides of a contact write; objects made directly with CreateObject
  // stay silent.
  SceneObject& Object(const std::string& name, glm::vec3 position, SceneObject* parent = nullptr) {
    SceneObject& o = world().CreateObject(name, parent);
    o.transform().localPosition = position;
    o.AddComponent<ContactLog>().journal = &journal;
    return o;
  }
  template <class C>
  C& Add(SceneObject& o, bool trigger = false) {
    C& c = o.AddComponent<C>();
    c.isTrigger = trigger;
    return c;
  }
  // Gravity is off unless asked for, so a dynamic body without velocity stays where the test put
  // it.
  RigidBody& Body(SceneObject& o, bool kinematic, bool gravity = false) {
    RigidBody& body = o.AddComponent<RigidBody>();
    body.isKinematic = kinematic;
    body.useGravity = gravity;
    return body;
  }
  PhysicsWorld& physics() { return engine->physics; }

  // The logs keep the address of this member. Take empties it in place, so their pointers stay
  // good between steps.
  Journal journal;
};

TEST_F(PhysicsTest, TriggerOnAChildOfABodyReportsToBothObjectsOncePerStep) {
  SceneObject& plane = Object("Plane", {0, 0, -20});
  Body(plane, /*kinematic=*/true);
  // Overlaps its own cone: parts of one body never report.
  Add<BoxCollider>(plane).size = {1, 1, 3};
  SceneObject& cone = Object("Cone", {0, 0, 2}, &plane);
  Add<SphereCollider>(cone, true).radius = 1;
  SceneObject& target = Object("Target", {0, 0, 0});
  Add<BoxCollider>(target).size = {6, 1, 1};
  SceneObject& zone = Object("Zone", {3, 0, 0});  // static with static: nothing
  Add<SphereCollider>(zone, true);

  Steps(2);
  EXPECT_THAT(Take(), IsEmpty());

  // The cone's centre is now at z -0.5, so it spans -1.5 to 0.5 and reaches into the target's -0.5
  // to 0.5, while the plane's own box ends at z -1. Plane's line therefore comes through the cone:
  // the overlap is told to the trigger's object, to its body's object, and once to the target.
  plane.transform().localPosition = {0, 0, -2.5f};
  Steps(1);
  EXPECT_THAT(Take(),
              UnorderedElementsAre("Cone enter Target", "Plane enter Target", "Target enter Cone"));
  Steps(2);
  EXPECT_THAT(Take(),
              UnorderedElementsAre("Cone stay Target", "Plane stay Target", "Target stay Cone",
                                   "Cone stay Target", "Plane stay Target", "Target stay Cone"));
  ASSERT_EQ(target.GetComponent<Collider>()->attachedRigidbody(), nullptr);
  EXPECT_EQ(cone.GetComponent<Collider>()->attachedRigidbody(), plane.GetComponent<RigidBody>());

  plane.transform().localPosition = {0, 0, -20};
  Steps(1);
  EXPECT_THAT(Take(),
              UnorderedElementsAre("Cone leave Target", "Plane leave Target", "Target leave Cone"));
  Steps(1);
  EXPECT_THAT(Take(), IsEmpty());
}

// The aiming cone sweeps the terrain all the time; the ground is never a
// trigger's business, but a static target standing on it is.
TEST_F(PhysicsTest, ATriggerOnABodyMeetsStaticTargetsButNotTheGround) {
  SceneObject& plane = Object("Plane", {0, 0, 0});
  Body(plane, /*kinematic=*/true);
  SceneObject& cone = Object("Cone", {0, 0, 0}, &plane);
  Add<SphereCollider>(cone, true).radius = 5;
  SceneObject& ground = Object("Ground", {0, -3, 0});
  BoxCollider& floor = Add<BoxCollider>(ground);
  floor.size = {100, 2, 100};
  // The floor's top is at y -3 + 1 = -2, well inside the cone's radius of 5, so this flag is what
  // keeps Ground out of the journal.
  floor.isGround = true;
  SceneObject& target = Object("Target", {2, 0, 0});
  Add<BoxCollider>(target).size = {1, 1, 1};

  Steps(1);
  EXPECT_THAT(Take(),
              UnorderedElementsAre("Cone enter Target", "Plane enter Target", "Target enter Cone"));
}

TEST_F(PhysicsTest, ACollidersDeathOrDeactivationEndsItsContactsWithoutLeaveEvents) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroy" : "deactivate");
    SceneObject& probe = Object("Probe", {0, 0, 0});
    Body(probe, true);
    Add<SphereCollider>(probe, true);
    SceneObject& enemy = Object("Enemy", {0, 0.5f, 0});
    Add<SphereCollider>(enemy);
    Steps(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Probe enter Enemy", "Enemy enter Probe"));

    if (destroy) {
      world().Destroy(enemy);  // at the end of the frame, after its physics step
      Steps(1);
      EXPECT_THAT(Take(), UnorderedElementsAre("Probe stay Enemy", "Enemy stay Probe"));
    } else {
      // Takes effect before the next step, so unlike the destroyed enemy it leaves no last pair of
      // stay lines.
      enemy.SetActive(false);
    }
    Steps(3);
    EXPECT_THAT(Take(), IsEmpty());
    if (!destroy) {
      enemy.SetActive(true);  // back again: a new contact
      Steps(1);
      EXPECT_THAT(Take(), UnorderedElementsAre("Probe enter Enemy", "Enemy enter Probe"));
      world().Destroy(enemy);
    }
    // Clears the scene for the next round. The probe goes at the end of the frame, after a step
    // that may still report, so the journal is emptied too.
    world().Destroy(probe);
    Steps(1);
    Take();
  }
}

TEST_F(PhysicsTest, TriggersNeverPush) {
  SceneObject& plane = Object("Plane", {0, 0, 0});
  Body(plane, true);
  // The cone spans z -1 to 5 and so holds the whole drone at z 3. A solid there would push the
  // drone out.
  Add<SphereCollider>(Object("Cone", {0, 0, 2}, &plane), true).radius = 3;
  SceneObject& zone = Object("Zone", {10, 0, 0});
  Add<BoxCollider>(zone, true).size = glm::vec3(4);
  SceneObject& drone = Object("Drone", {0, 0, 3});
  Body(drone, false);
  Add<BoxCollider>(drone);
  SceneObject& balloon = Object("Balloon", {10, 0, 0.5f});
  Body(balloon, false);
  Add<SphereCollider>(balloon);
  Steps(20);
  EXPECT_EQ(drone.transform().position(), glm::vec3(0, 0, 3));
  EXPECT_EQ(balloon.transform().position(), glm::vec3(10, 0, 0.5f));
  // The cone's overlap writes three lines a step, for Cone, Plane and Drone. The zone has no body
  // and writes two, for Zone and Balloon. Over 20 steps that is 60 + 40 = 100, the first step's
  // enter lines included.
  EXPECT_EQ(Take().size(), 3u * 20 + 2 * 20);  // both overlaps report all along
}

TEST_F(PhysicsTest, HooksThatThrowAreLoggedAndDeliveryGoesOn) {
  SceneObject& probe = Object("Probe", {0, 0, 0});
  probe.AddComponent<Thrower>();
  // Object already added one log before the thrower. With this second one, "Probe enter Wall" must
  // appear twice, which shows that the hooks on both sides of the throwing one ran.
  probe.AddComponent<ContactLog>().journal = &journal;  // after the thrower
  Body(probe, true);
  Add<SphereCollider>(probe, true);
  SceneObject& wall = Object("Wall", {0, 0, 0});
  Add<BoxCollider>(wall);
  Steps(1);
  EXPECT_THAT(logged.errors(), ElementsAre("Probe: bad hook"));
  EXPECT_THAT(Take(),
              UnorderedElementsAre("Probe enter Wall", "Probe enter Wall", "Wall enter Probe"));
}

TEST_F(PhysicsTest, SolidContactOfAFallingBodyWithTheFloorEntersStaysAndExits) {
  SceneObject& floor = Object("Floor", {0, -0.5f, 0});
  Add<BoxCollider>(floor).size = {20, 1, 20};
  SceneObject& ball = Object("Ball", {0, 3, 0});
  RigidBody& body = Body(ball, false, /*gravity=*/true);
  Add<SphereCollider>(ball);

  // The ball's underside has 2.5 m to fall, about 0.71 s or 36 steps. The loop ends with the step
  // of the first contact, so the journal holds no touch lines yet; the limit of 100 turns a
  // missing contact into a failure instead of an endless loop.
  int steps = 0;
  while (journal.empty() && steps++ < 100) Steps(1);
  EXPECT_THAT(Take(), UnorderedElementsAre("Ball hit Floor", "Floor hit Ball"));
  // A reference into the component, not a copy: these checks must come before the next step, whose
  // touch overwrites it.
  const Collision& seen = ball.GetComponent<ContactLog>()->last;
  EXPECT_EQ(seen.rigidbody, nullptr);
  EXPECT_GT(seen.normal.y, 0.9f);            // the floor pushes the ball up
  EXPECT_GT(seen.relativeVelocity.y, 3.0f);  // the floor rises toward the falling ball
  // Each side sees the other: the ball gets no rigidbody from the static floor, the floor gets the
  // ball's body and the opposite normal.
  EXPECT_EQ(floor.GetComponent<ContactLog>()->last.rigidbody, &body);
  EXPECT_LT(floor.GetComponent<ContactLog>()->last.normal.y, -0.9f);

  Steps(10);  // resting on the floor
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
  EXPECT_EQ(Take().size(), 20u);  // one touch each per step

  body.useGravity = false;
  // At 5 m/s the ball rises 0.1 m a step, so three steps take it clear of the floor.
  body.SetVelocity({0, 5, 0});
  Steps(3);
  Journal parting = Take();
  // Guards the iterator arithmetic below, which needs at least two entries. Touch lines may come
  // before the parting, so just the last two are compared.
  ASSERT_GE(parting.size(), 2u);
  EXPECT_THAT(Journal(parting.end() - 2, parting.end()),
              UnorderedElementsAre("Ball part Floor", "Floor part Ball"));
  Steps(2);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsTest, GravityPullsOnlyBodiesThatUseIt) {
  // Neither object has a collider; a body alone is moved all the same.
  SceneObject& falling = world().CreateObject("Falling");
  Body(falling, false, true);
  SceneObject& floating = world().CreateObject("Floating");
  Body(floating, false, false);
  Steps(50);  // one second
  EXPECT_NEAR(falling.transform().position().y, -0.5f * 9.81f, 0.2f);
  EXPECT_FLOAT_EQ(floating.transform().position().y, 0.0f);

  physics().SetGravity({0, -1, 0});
  falling.transform().localPosition = {};  // a teleport keeps the velocity
  // After one second the body falls at about 9.81 m/s, which would carry it almost 10 m further in
  // the next. From rest, the new gravity gives 0.5 · 1 · 1² = 0.5 m.
  falling.GetComponent<RigidBody>()->SetVelocity({});
  Steps(50);
  EXPECT_NEAR(falling.transform().position().y, -0.5f, 0.05f);
}

TEST_F(PhysicsTest, KinematicBodiesMoveOnlyByTheirTransform) {
  SceneObject& o = world().CreateObject("Body");
  RigidBody& body = Body(o, false);
  Add<SphereCollider>(o);
  body.SetVelocity({10, 0, 0});
  Steps(10);
  // Ten steps of 0.02 s at 10 m/s make 2 m.
  EXPECT_NEAR(o.transform().position().x, 2.0f, 1e-3f);

  body.isKinematic = true;  // stops where it is
  Steps(10);
  EXPECT_NEAR(o.transform().position().x, 2.0f, 1e-3f);
  // A velocity set on a kinematic body must not move it, or x would reach 4.
  body.SetVelocity({10, 0, 0});
  Steps(10);
  EXPECT_NEAR(o.transform().position().x, 2.0f, 1e-3f);

  // Moved by its transform, it carries the velocity of that move.
  o.transform().localPosition.x = 2.5f;
  Steps(1);
  // The move from 2.0 to 2.5 within one step of 0.02 s is 0.5 / 0.02 = 25 m/s.
  EXPECT_NEAR(body.velocity().x, 25.0f, 0.1f);
  EXPECT_NEAR(o.transform().position().x, 2.5f, 1e-6f);
}

TEST_F(PhysicsTest, RaycastFindsTheNearestSolidPastTriggersAndIgnoredBodies) {
  SceneObject& floor = Object("Floor", {0, -0.5f, 0});
  Add<BoxCollider>(floor).size = {100, 1, 100};
  SceneObject& roof = Object("Roof", {0, 5, 0});
  Add<BoxCollider>(roof).size = {4, 1, 4};
  SceneObject& cloud = Object("Cloud", {0, 8, 0});
  Add<SphereCollider>(cloud, true);
  SceneObject& plane = Object("Plane", {0, 20, 0});
  Body(plane, true);
  SceneObject& wing = Object("Wing", {0, -1, 0}, &plane);
  Add<BoxCollider>(wing).size = {10, 0.2f, 2};
  SceneObject& gun = Object("Gun", {0, -3, 0}, &plane);
  Steps(1);

  const glm::vec3 down(0, -2, 0);  // any length
  auto hit = physics().Raycast({0, 30, 0}, down, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->object(), &wing);

  // The gun has neither collider nor body of its own. Ignoring it leaves out the whole body above
  // it, so the wing, a sibling, is passed as well.
  hit = physics().Raycast({0, 30, 0}, down, 100, &gun);  // the gun's body is the plane's
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->object(), &roof);
  // From y 30 to the roof's top at 5.5. The distance is in metres although the direction has
  // length 2; counted in directions it would be 12.25.
  EXPECT_NEAR(hit->distance, 24.5f, 1e-3f);
  EXPECT_NEAR(hit->point.y, 5.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);

  hit = physics().Raycast({0, 10, 0}, down, 100, &roof);  // a static collider's own object
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->object(), &floor);
  // A reach of 4 ends at y 6, half a metre above the roof. The cloud at y 8 lies on the way but is
  // a trigger.
  EXPECT_FALSE(physics().Raycast({0, 10, 0}, down, 4));  // out of reach

  // A collider added between steps is hit at once.
  SceneObject& crate = Object("Crate", {0, 9, 0});
  Add<BoxCollider>(crate);
  hit = physics().Raycast({0, 10, 0}, down, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->object(), &crate);
}

TEST_F(PhysicsTest, ContactsNameTheTouchedChildOfACompoundBody) {
  SceneObject& plane = Object("Plane", {0, 0, 0});
  Body(plane, false);
  SceneObject& nose = Object("Nose", {0, 0, 2}, &plane);
  Add<CapsuleCollider>(nose).direction = 2;
  SceneObject& tail = Object("Tail", {0, 0, -2}, &plane);
  Add<BoxCollider>(tail);
  SceneObject& ring = Object("Ring", {0, 0, -2.8f});
  // The ring spans z -3.3 to -2.3 and the tail ends at -2.5, so they overlap by 0.2 m while the
  // nose is far off. The ring must be told of Tail, not of Plane.
  Add<SphereCollider>(ring, true).radius = 0.5f;
  Steps(1);
  EXPECT_THAT(Take(),
              UnorderedElementsAre("Ring enter Tail", "Tail enter Ring", "Plane enter Ring"));
  for (SceneObject* part : {&nose, &tail}) {
    const glm::vec3 above = part->transform().position() + glm::vec3(0, 5, 0);
    auto hit = physics().Raycast(above, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->object(), part);
    EXPECT_NEAR(hit->point.y, 0.5f, 0.01f);  // Bullet casts rays at curved shapes iteratively
  }
}

TEST_F(PhysicsTest, ShapeAndScaleChangesArePickedUp) {
  SceneObject& holder = world().CreateObject("Holder");
  SceneObject& probe = Object("Probe", {0, 0, 0}, &holder);
  Body(probe, true);
  SphereCollider& sphere = Add<SphereCollider>(probe, true);
  SceneObject& wall = Object("Wall", {3, 0, 0});
  Add<BoxCollider>(wall);
  Steps(1);
  EXPECT_THAT(Take(), IsEmpty());

  // The wall's near face is at x 2.5, out of reach for radius 0.5 but not for 3.
  holder.transform().localScale = glm::vec3(6);  // radius 0.5 becomes 3
  Steps(1);
  EXPECT_THAT(Take(), UnorderedElementsAre("Probe enter Wall", "Wall enter Probe"));
  holder.transform().localScale = glm::vec3(1);
  // Scale and radius change within the same step, so the sphere goes from 3 to 2.6 and still
  // reaches 2.5. The contact has to outlive the new shape: stay, not leave and enter.
  sphere.radius = 2.6f;
  Steps(1);
  EXPECT_THAT(Take(), UnorderedElementsAre("Probe stay Wall", "Wall stay Probe"));
  sphere.radius = 1;
  Steps(1);
  EXPECT_THAT(Take(), UnorderedElementsAre("Probe leave Wall", "Wall leave Probe"));
}

TEST_F(PhysicsTest, NumbersThatAreNotNumbersAreRefusedWithOneErrorLineEach) {
  const float nan = std::nanf("");
  SceneObject& probe = Object("Probe", {0, 0, 0});
  RigidBody& body = Body(probe, false);
  body.mass = 0;
  SphereCollider& sphere = Add<SphereCollider>(probe, true);
  SceneObject& wall = Object("Wall", {0.8f, 0, 0});
  Add<BoxCollider>(wall);
  // The refused value leaves the velocity at zero. Its error comes before the mass's although the
  // mass was set first, as the mass is a plain field that waits for a step.
  body.SetVelocity({nan, 0, 0});
  Steps(2);
  sphere.radius = nan;  // the last good shape stays
  Steps(2);
  EXPECT_THAT(logged.errors(), ElementsAre("Probe: velocity is not a number",
                                           "Probe: rigid body mass must be a number above 0",
                                           "Probe: collider size or place is not a number"));
  EXPECT_EQ(body.velocity(), glm::vec3(0));
  // Four steps give one enter pair and three stay pairs. The last two pairs fall after the radius
  // became unusable, so the sphere of 0.5 is still there, reaching past the wall's near face at x
  // 0.3.
  EXPECT_THAT(Take(), ElementsAre("Probe enter Wall", "Wall enter Probe", "Probe stay Wall",
                                  "Wall stay Probe", "Probe stay Wall", "Wall stay Probe",
                                  "Probe stay Wall", "Wall stay Probe"));
}

TEST_F(PhysicsTest, MeshCollidersAreTheHullOfTheirVertices) {
  // A pyramid opening along +Z from its apex, like an aiming cone.
  auto pyramid = std::make_shared<Mesh>();
  // The half width is z / 2. At z 1 it is 0.5, so the corner sphere at 4.5 is outside; at z 8 it
  // is 4, so the sphere ahead is inside.
  pyramid->vertices = {{0, 0, 0}, {-5, -5, 10}, {5, -5, 10}, {5, 5, 10}, {-5, 5, 10}};
  pyramid->indices = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1, 1, 3, 2, 1, 4, 3};
  SceneObject& plane = Object("Plane", {0, 0, 0});
  Body(plane, true);
  SceneObject& cone = Object("Cone", {0, 0, 0}, &plane);
  MeshCollider& mesh = Add<MeshCollider>(cone, true);
  SceneObject& corner = Object("Corner", {4.5f, 4.5f, 1});  // in the bounds, not the hull
  Add<SphereCollider>(corner).radius = 0.3f;
  SceneObject& ahead = Object("Ahead", {0, 0, 8});
  Add<SphereCollider>(ahead).radius = 0.3f;
  Steps(1);
  EXPECT_THAT(Take(), IsEmpty());  // no mesh yet: nothing simulated

  // Set on a collider that has already been through a step without a shape; the next step has to
  // build one and report the overlap at once.
  mesh.sharedMesh = pyramid;
  Steps(1);
  EXPECT_THAT(Take(),
              UnorderedElementsAre("Cone enter Ahead", "Plane enter Ahead", "Ahead enter Cone"));
}

}  // namespace
}  // namespace contrail::testing
