/*
 * Each physics step either drains the tank, fails the level or logs that no controller can be
 * told, then refreshes the gauge and the low-fuel warning from the resulting value.
 */
#include "level/fuel.h"

#include <utility>

#include "data/play_sound.h"
#include "level/game_manager.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"

namespace contrail {

void Fuel::OnFirstFrame() {
  instance.Claim(*this);
  if (FuelSprite) FuelSprite->fillAmount = FuelValue;
}

void Fuel::OnPhysics() {
  if (FuelValue > 0) {
    // The negative divisor makes this a subtraction: with a factor of 1, a step of 0.02 s takes
    // about 0.000011 of the tank.
    FuelValue += world().clock.deltaTime / -1800.0f * FinalRpm;
  } else if (GameManager* controller = GameManager::Instance()) {
    // Said once: the empty tank fails the level once, however long it stays empty.
    if (!std::exchange(outReported_, true)) log::Info("you ran out of fuel");
    // Runs on every step while the tank is empty; GameOver itself ignores the repeats.
    controller->GameOver();
  } else {
    log::Error("you ran out of fuel, but no level controller is running");
  }
  if (FuelSprite) FuelSprite->fillAmount = FuelValue;
  const double now = world().clock.gameTime;
  if (FuelValue > 0 && FuelValue < kLowFuel && now >= nextLowFuelWarning_) {
    play_sound::Effect(&EffectSounds::lowFuel);
    nextLowFuelWarning_ = now + kLowFuelInterval;
  }
}

}  // namespace contrail
