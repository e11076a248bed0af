#include <cstddef>
#include <string>

#include "content/flight_range_parts.h"
#include "content/gameplay_parts.h"
#include "content/initial_save.h"
#include "content/targets_cleared.h"
#include "content/widgets.h"
#include "level/fail_trigger.h"
#include "level/fuel.h"
#include "level/showhealth.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/minimap.h"
#include "platform/physics/physics.h"
#include "platform/ui/widgets.h"

namespace contrail::content {
namespace {

// Levels where fuel matters: a factor of 10 empties a full tank in 180 s.
constexpr int kStormFront = 4;
constexpr int kMountainPass = 6;
constexpr float kFuelFactor = 10.0f;
// The raid heads for the home airfield: a raider that reaches it fails the level.
constexpr int kNightRaid = 7;

// A bar over the target that shows its hit points, facing the camera.
void AddHealthBar(World& world, SceneObject& target) {
  Image& bar = AddImage(world, "Healthbar", target, {0.9f, 0.2f, 0.2f, 1.0f});
  bar.transform().localPosition = {0.0f, 4.0f, 0.0f};
  target.AddComponent<Showhealth>().Healthbar = bar;
}

SceneObject& AddEnemy(SceneObject& enemy, SceneObject& targets) {
  enemy.SetParent(&targets);
  enemy.AddComponent<MapItem>();
  AddHealthBar(enemy.world(), enemy);
  return enemy;
}

// Enemy fighters come down the range at the player; later levels fly better pilots.
void AddFighter(World& world, SceneObject& targets, int level, int index) {
  const glm::vec3 at{400.0f * static_cast<float>(index) - 200.0f, 450.0f, 3500.0f};
  const float skill = static_cast<float>(level) / 8.0f;
  AddEnemy(AddAiPlane(world, "EnemyFighter", at, 180.0f, skill), targets);
}

// The home airfield behind the start; raiders fly at it from ahead.
void AddRaid(World& world, SceneObject& level, SceneObject& targets) {
  SceneObject& airfield = world.CreateObject("Airfield", &level);
  airfield.transform().localPosition = {0.0f, 300.0f, -1500.0f};
  BoxCollider& zone = airfield.AddComponent<BoxCollider>();
  zone.isTrigger = true;
  zone.size = {3000.0f, 600.0f, 200.0f};
  airfield.AddComponent<failTrigger>();
  for (int k = 0; k < 2; ++k) {
    const float x = 150.0f * static_cast<float>(k) - 75.0f;
    AddEnemy(AddTargetDrone(world, "Raider", {x, 330.0f, 2500.0f}, 180.0f, 25.0f), targets);
  }
}

SceneObject& AddLevel(World& world, SceneObject& parent, int index, const LevelModelT20& record,
                      Image& fuelGauge) {
  SceneObject& level = world.CreateObject("Level" + std::to_string(index), &parent);
  AddTerrain(world, level);

  SceneObject& targets = world.CreateObject("Targets", &level);
  targets.AddComponent<TargetsCleared>();
  // Drones fly down the range ahead of the start, one behind the other, so
  // the player overtakes them in turn.
  const int drones = record.maxInWaves + 2;
  for (int k = 0; k < drones; ++k) {
    const float side = k % 2 == 0 ? -1.0f : 1.0f;
    const float kf = static_cast<float>(k);
    AddEnemy(AddTargetDrone(world, "Drone",
                            {side * 40.0f * kf, 310.0f + 10.0f * kf, 1200.0f + 500.0f * kf}, 0.0f,
                            25.0f),
             targets);
  }
  for (int k = 0; k < index / 3; ++k) AddFighter(world, targets, index, k);
  if (index == kNightRaid) AddRaid(world, level, targets);

  Fuel& fuel = world.CreateObject("FuelTank", &level).AddComponent<Fuel>();
  fuel.FuelSprite = fuelGauge;
  if (index == kStormFront || index == kMountainPass) fuel.FinalRpm = kFuelFactor;

  level.SetActive(false);
  return level;
}

}  // namespace

std::vector<Ref<SceneObject>> AddLevelRoots(World& world, Image& fuelGauge) {
  SceneObject& root = world.CreateObject("Levels");
  const std::vector<LevelModelT20> records = InitialSave().data.levelModel;
  std::vector<Ref<SceneObject>> levels;
  for (std::size_t i = 0; i < records.size(); ++i)
    levels.push_back(AddLevel(world, root, static_cast<int>(i), records[i], fuelGauge));
  return levels;
}

}  // namespace contrail::content
