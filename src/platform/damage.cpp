/*
 * Takes hit points away and carries out the death once they run out. ApplyDamage leads to Die,
 * which spawns the effect, schedules the removal and then calls the hooks. The hooks live in one
 * list shared by all managers, so each hook hears of every death and has to be removed by its id.
 */
#include "platform/damage.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/spawn.h"
#include "platform/world.h"

namespace contrail {
namespace {

struct HookEntry {
  std::uint64_t id;
  DamageManager::DeathHook hook;
};

// Built on first use, so a hook can be added even while other globals are still being initialised.
std::vector<HookEntry>& Hooks() {
  static std::vector<HookEntry> hooks;
  return hooks;
}

std::uint64_t nextHookId = 1;

}  // namespace

void DamageManager::ApplyDamage(int amount) {
  if (dead_) return;
  if (amount < 0) {
    log::Error("negative damage ignored on " + object().name() + ": " + std::to_string(amount));
    return;
  }
  hitPoints -= amount;
  // With 10 hit points left, a hit of 10 already kills.
  if (hitPoints <= 0) Die();
}

std::uint64_t DamageManager::AddDeathHook(DeathHook hook) {
  const std::uint64_t id = nextHookId++;
  Hooks().push_back({id, std::move(hook)});
  return id;
}

void DamageManager::RemoveDeathHook(std::uint64_t id) {
  std::erase_if(Hooks(), [id](const HookEntry& entry) { return entry.id == id; });
}

void DamageManager::Die() {
  // Set before anything else, so a hook that damages this object again cannot start a second
  // death.
  dead_ = true;
  if (deathEffect) {
    SceneObject& effect = InstantiateAt(world(), *deathEffect, nullptr, transform().position(),
                                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    world().Destroy(effect, effectLifetime);
  }
  world().Destroy(object());
  log::Info(object().name() + " destroyed");
  // The hooks as they stood when the death began; one removed meanwhile is
  // skipped, and each runs from its own copy so it may remove itself.
  std::vector<std::uint64_t> ids;
  // Only ids are kept, so a hook added during this death waits for the next one.
  for (const HookEntry& entry : Hooks()) ids.push_back(entry.id);
  for (std::uint64_t id : ids) {
    DeathHook hook;
    for (const HookEntry& entry : Hooks())
      if (entry.id == id) hook = entry.hook;
    if (hook) hook(*this);
  }
}

}  // namespace contrail
