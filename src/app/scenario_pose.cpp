/*
 * Works out where an object is and how it is turned, and prints that as one line. ShowPose finds
 * the named object, PoseOf derives the angles from its rotated forward (+Z) and right (+X) axes
 * with +Y as up, and Tenths formats each number.
 */
#include "app/scenario_pose.h"

#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "app/scenario_line.h"
#include "app/scenario_session.h"
#include "platform/core/scene_object.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/ui/widget_lookup.h"

namespace contrail::scenario {
namespace {

// Far enough to find the ground below anything a level flies.
constexpr float kGroundReach = 100000.0f;

// One decimal, printed alike everywhere; a negative zero reads "0.0".
std::string Tenths(float value) {
  char digits[48];
  // Rounding comes before the zero test: -0.04 becomes -0.0, which equals 0.0 and is replaced by
  // it.
  const double rounded = std::round(static_cast<double>(value) * 10.0) / 10.0;
  std::snprintf(digits, sizeof digits, "%.1f", rounded == 0.0 ? 0.0 : rounded);
  return digits;
}

float Degrees(float radians) { return radians * 57.2957795f; }

struct Pose {
  glm::vec3 position;
  float pitch, roll, heading, speed, altitude;
};

Pose PoseOf(const SceneObject& object, const PhysicsWorld* physics) {
  const Transform& t = object.transform();
  const glm::quat rotation = t.rotation();
  const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
  const glm::vec3 right = rotation * glm::vec3(1, 0, 0);
  Pose pose{};
  pose.position = t.position();
  // The horizontal length of forward is never negative, so pitch stays within -90 to 90, nose up
  // positive: forward (0, 0.5, 0.866) gives about 30.
  const float level = std::sqrt(forward.x * forward.x + forward.z * forward.z);
  pose.pitch = Degrees(std::atan2(forward.y, level));
  // The right wing's drop below the level line across the nose.
  const glm::vec3 levelRight = glm::cross(glm::vec3(0, 1, 0), forward);
  // With the nose straight up or down the cross product vanishes and cannot be normalized, so roll
  // stays 0.
  if (glm::length(levelRight) > 1e-6f) {
    const glm::vec3 across = glm::normalize(levelRight);
    const glm::vec3 levelUp = glm::cross(forward, across);
    // Positive with the right wing down: flying along +Z with right at (0.866, -0.5, 0) gives
    // about 30.
    pose.roll = Degrees(std::atan2(-glm::dot(right, levelUp), glm::dot(right, across)));
  }
  // 0 along +Z and 90 along +X; atan2 gives -90 along -X, which becomes 270.
  float heading = Degrees(std::atan2(forward.x, forward.z));
  if (heading < 0) heading += 360.0f;
  // From 359.95 up the heading would print as 360.0, so it wraps to 0.
  pose.heading = heading >= 359.95f ? 0.0f : heading;
  // Speed is the part of the velocity along the nose, negative when moving backwards. An object
  // without a body reads 0.
  if (const RigidBody* body = object.GetComponent<RigidBody>())
    pose.speed = glm::dot(body->velocity(), forward);
  // The height above world zero stands only when the downward ray finds no ground; a hit replaces
  // it with the distance to the ground.
  pose.altitude = pose.position.y;
  if (physics)
    if (auto hit = physics->RaycastGround(pose.position, {0, -1, 0}, kGroundReach))
      pose.altitude = hit->distance;
  return pose;
}

}  // namespace

void ShowPose(Session& session, const Line& line) {
  if (line.size() < 3) FailUsage("show pose NAME [K]");
  Engine& engine = session.engine();
  const SceneObject* object = FindObject(engine.world, line.word(2), IndexAt(line, 3));
  if (!object) throw ScenarioError("no object " + line.word(2));
  const Pose p = PoseOf(*object, &engine.physics);
  session.Print("pose: " + line.word(2) + " = " + Tenths(p.position.x) + " " +
                Tenths(p.position.y) + " " + Tenths(p.position.z) + " " + Tenths(p.pitch) + " " +
                Tenths(p.roll) + " " + Tenths(p.heading) + " " + Tenths(p.speed) + " " +
                Tenths(p.altitude));
}

}  // namespace contrail::scenario
