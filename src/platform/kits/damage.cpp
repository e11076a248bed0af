#include "platform/kits/damage.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/spawn.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace contrail {
namespace {

struct HookEntry {
  std::uint64_t id;
  DamageManager::DeathHook hook;
};

struct DeathHooks {
  std::vector<HookEntry> entries;
  std::uint64_t nextId = 1;
};

}  // namespace

void DamageManager::ApplyDamage(int amount) {
  if (dead_) return;
  if (amount < 0) {
    log::Error("negative damage ignored on " + object().name() + ": " + std::to_string(amount));
    return;
  }
  hitPoints -= amount;
  if (hitPoints <= 0) Die();
}

void DamageManager::OnCollisionEnter(const Collision& contact) {
  const float impact = std::abs(glm::dot(contact.relativeVelocity, contact.normal));
  if (!(impact > crashSpeed)) return;
  if (contact.collider && contact.collider->isGround && !contact.rigidbody &&
      impact >= groundDestroySpeed) {
    ApplyDamage(std::max(hitPoints, 1));
    return;
  }
  ApplyDamage(static_cast<int>(std::ceil((impact - crashSpeed) * crashDamagePerSpeed)));
}

std::uint64_t DamageManager::AddDeathHook(World& world, DeathHook hook) {
  auto& hooks = world.services.Own<DeathHooks>();
  const std::uint64_t id = hooks.nextId++;
  hooks.entries.push_back({id, std::move(hook)});
  return id;
}

void DamageManager::RemoveDeathHook(World& world, std::uint64_t id) {
  std::erase_if(world.services.Own<DeathHooks>().entries,
                [id](const HookEntry& entry) { return entry.id == id; });
}

void DamageManager::Die() {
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
  const std::vector<HookEntry>& entries = world().services.Own<DeathHooks>().entries;
  std::vector<std::uint64_t> ids;
  for (const HookEntry& entry : entries) ids.push_back(entry.id);
  for (std::uint64_t id : ids) {
    DeathHook hook;
    for (const HookEntry& entry : entries)
      if (entry.id == id) hook = entry.hook;
    if (hook) hook(*this);
  }
}

}  // namespace contrail
