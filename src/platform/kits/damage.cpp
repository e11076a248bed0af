/*
 * Turns hits and crashes into lost hit points and, once those run out, into death. ApplyDamage
 * does the subtracting, whether called directly or from a collision whose impact speed is
 * converted to points. Hit hooks run after the points drop and before Die; death hooks run once
 * Die has scheduled the removal. Both hook lists belong to the world, so its managers share them.
 */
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

template <class Hook>
struct Hooks {
  struct Entry {
    std::uint64_t id;
    Hook hook;
  };
  std::vector<Entry> entries;
  // Ids are not reused, so removing with an old id cannot take out a later hook.
  std::uint64_t nextId = 1;

  std::uint64_t Add(Hook hook) {
    const std::uint64_t id = nextId++;
    entries.push_back({id, std::move(hook)});
    return id;
  }
  void Remove(std::uint64_t id) {
    std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
  }
  // The hooks as they stood when called; one removed meanwhile is skipped,
  // and each runs from its own copy so it may remove itself.
  template <class... Args>
  void Run(Args&... args) {
    // Ids are copied first because a hook may add or remove entries, which would invalidate
    // iteration over the vector.
    std::vector<std::uint64_t> ids;
    for (const Entry& entry : entries) ids.push_back(entry.id);
    for (std::uint64_t id : ids) {
      Hook hook;
      for (const Entry& entry : entries)
        if (entry.id == id) hook = entry.hook;
      if (hook) hook(args...);
    }
  }
};
using DeathHooks = Hooks<DamageManager::DeathHook>;
using HitHooks = Hooks<DamageManager::HitHook>;

}  // namespace

int DamageManager::FullHitPoints() const {
  return fullHitPoints_ > 0 ? fullHitPoints_ : std::max(hitPoints, 1);
}

void DamageManager::ApplyDamage(int amount) {
  if (dead_) return;
  if (amount < 0) {
    log::Error("negative damage ignored on " + object().name() + ": " + std::to_string(amount));
    return;
  }
  // Zero means not hit yet. This must precede the subtraction, so 100 points hit for 30 still read
  // 100 as full.
  if (fullHitPoints_ == 0) fullHitPoints_ = std::max(hitPoints, 1);
  hitPoints -= amount;
  if (amount > 0) world().services.Own<HitHooks>().Run(*this, amount);
  // dead_ is checked again because a hit hook may have dealt the fatal damage itself.
  if (hitPoints <= 0 && !dead_) Die();
}

void DamageManager::OnCollisionEnter(const Collision& contact) {
  const float impact = std::abs(glm::dot(contact.relativeVelocity, contact.normal));
  if (!(impact > crashSpeed)) return;
  if (contact.collider && contact.collider->isGround && !contact.rigidbody &&
      impact >= groundDestroySpeed) {
    // At least 1, so a manager already at zero still dies.
    ApplyDamage(std::max(hitPoints, 1));
    return;
  }
  // Rounded up: an impact of 10.1 at the defaults gives 2.1 * 4 = 8.4, so 9 points.
  ApplyDamage(static_cast<int>(std::ceil((impact - crashSpeed) * crashDamagePerSpeed)));
}

std::uint64_t DamageManager::AddDeathHook(World& world, DeathHook hook) {
  return world.services.Own<DeathHooks>().Add(std::move(hook));
}

void DamageManager::RemoveDeathHook(World& world, std::uint64_t id) {
  world.services.Own<DeathHooks>().Remove(id);
}

std::uint64_t DamageManager::AddHitHook(World& world, HitHook hook) {
  return world.services.Own<HitHooks>().Add(std::move(hook));
}

void DamageManager::RemoveHitHook(World& world, std::uint64_t id) {
  world.services.Own<HitHooks>().Remove(id);
}

void DamageManager::Die() {
  // Set first so that damage dealt from a death hook is ignored.
  dead_ = true;
  if (deathEffect) {
    SceneObject& effect = InstantiateAt(world(), *deathEffect, nullptr, transform().position(),
                                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    world().Destroy(effect, effectLifetime);
  }
  world().Destroy(object());
  log::Info(object().name() + " destroyed");
  world().services.Own<DeathHooks>().Run(*this);
}

}  // namespace contrail
