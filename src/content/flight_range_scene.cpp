#include <cmath>
#include <glm/trigonometric.hpp>
#include <string>

#include "combat/battle_sounds.h"
#include "content/flight_range_parts.h"
#include "content/flight_range_trial.h"
#include "content/scenes.h"
#include "content/sound_manager_object.h"
#include "level/flight_hud.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/math/random.h"

namespace contrail::content {
namespace {

constexpr glm::vec3 kPlayerStart{0.0f, 300.0f, 0.0f};
constexpr float kDroneSpeed = 25.0f;
constexpr float kCrossingSpeed = 60.0f;

}  // namespace

// The player flies along +z at 300 m; the opponents start 800 to 2,000 m
// away in random directions, 250 to 600 m up. The seed fixes every draw of
// the run, the chase assist's and the AI pilots' too.
void BuildFlightRange(World& world) {
  const RangeSettings range = ReadRangeSettings(engine().settings);
  random::Seed(range.seed);
  BuildSoundManager(world);
  world.CreateObject("BattleSounds").AddComponent<BattleSounds>();
  AddGround(world);
  SceneObject& hud = AddFlightHud(world);
  SceneObject& player = AddPlayerPlane(world, kPlayerStart);
  hud.Find("FlightInstruments")->GetComponent<FlightHud>()->plane = player;
  AddChaseCamera(world, player);
  for (int i = 1; i <= range.enemies; ++i) {
    const float bearing = random::Range(0.0f, 360.0f);
    const float distance = random::Range(800.0f, 2000.0f);
    const glm::vec3 at(kPlayerStart.x + std::sin(glm::radians(bearing)) * distance,
                       random::Range(250.0f, 600.0f),
                       kPlayerStart.z + std::cos(glm::radians(bearing)) * distance);
    const std::string name = "EnemyPlane" + std::to_string(i);
    if (range.enemy == "ai") {
      AddAiPlane(world, name, at, random::Range(0.0f, 360.0f), range.skill);
    } else if (range.enemy == "crossing") {
      // Across the player's line of sight to it.
      AddTargetDrone(world, name, at, bearing + 90.0f, kCrossingSpeed);
    } else {
      AddTargetDrone(world, name, at, random::Range(0.0f, 360.0f), kDroneSpeed);
    }
  }
  world.CreateObject("RangeReferee").AddComponent<RangeReferee>().enemies = range.enemies;
}

}  // namespace contrail::content
