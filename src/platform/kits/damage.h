#pragma once
// Damage and death of anything that can be shot: integer hit points; when a
// hit brings them to zero or below, the death handling spawns the effect,
// removes the object and tells the hooks the game has added.
//
// Crashes: a solid hit on the manager's body whose speed along the contact
// normal exceeds crashSpeed costs crashDamagePerSpeed hit points for every
// unit above it; a hit on ground (a collider marked isGround) at
// groundDestroySpeed or more takes every hit point. Both sides of a hit
// that carry a manager take their own share.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/template.h"

namespace contrail {

class DamageManager : public Component {
 public:
  int hitPoints = 100;
  std::shared_ptr<const Template> deathEffect;  // copied where the object dies; may be empty
  float effectLifetime = 3.0f;                  // seconds of game time before the effect goes
  float crashSpeed = 8.0f;                      // units per second; slower hits cost nothing
  float crashDamagePerSpeed = 4.0f;             // hit points per unit per second above crashSpeed
  float groundDestroySpeed = 25.0f;             // units per second into the ground that destroy

  bool IsDead() const { return dead_; }
  // Ignored once dead; otherwise lowers hitPoints and dies at zero or below.
  void ApplyDamage(int amount);

  void OnCollisionEnter(const Collision& contact) override;

  // Hooks called after the death handling (effect spawned, removal
  // scheduled), with the dying manager. They belong to the world, so a new
  // world starts with none. Returns an id for RemoveDeathHook.
  using DeathHook = std::function<void(DamageManager& dying)>;
  static std::uint64_t AddDeathHook(World& world, DeathHook hook);
  static void RemoveDeathHook(World& world, std::uint64_t id);
  // Hooks called on every hit that costs hit points, the last one too (before
  // the death handling), with the manager hit and the points it lost.
  using HitHook = std::function<void(DamageManager& hit, int amount)>;
  static std::uint64_t AddHitHook(World& world, HitHook hook);
  static void RemoveHitHook(World& world, std::uint64_t id);

  // The hit points it had before its first hit (its present ones until
  // then, at least 1): what its health bar reads as full.
  int FullHitPoints() const;

 private:
  void Die();
  bool dead_ = false;
  int fullHitPoints_ = 0;  // set by the first hit
};

}  // namespace contrail
