#pragma once
// The sounds of hits and deaths in a scene with flight, on the scene's sound
// manager: a struck player hears "HitTaken", a struck enemy plays "HitGiven"
// (each at most once in kHitInterval of real time, and not for the hit that
// kills); whatever dies explodes where it was, in the air or on the ground.
#include <cstdint>

#include "platform/core/component.h"

namespace contrail {

class DamageManager;

class BattleSounds : public Component {
 public:
  static constexpr double kHitInterval = 0.15;
  // A plane dying this low explodes as a crash on the ground.
  static constexpr float kCrashAltitude = 20.0f;

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnHit(DamageManager& hit);
  void OnDeath(DamageManager& dying);
  std::uint64_t hitHook_ = 0, deathHook_ = 0;
  double lastHitTaken_ = -1, lastHitGiven_ = -1;
};

}  // namespace contrail
