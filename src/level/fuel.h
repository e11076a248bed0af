#pragma once
// The fuel gauge: drains `FuelValue` every physics step by the drain factor
// and fails the level, through the level controller, once no fuel is left.
// With a factor of 1 a full tank lasts 1800 s of game time; at 0 it never drains.
// Below kLowFuel the "LowFuel" warning sounds every kLowFuelInterval of game time.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/shared_instance.h"

namespace contrail {

class Image;

class Fuel : public Component {
 public:
  static Fuel* Instance() { return instance.held(); }

  Ref<Image> FuelSprite;
  float FuelValue = 1;  // 1 full, 0 empty; may end slightly below 0
  // Drain factor; 0 unless the level's content sets one.
  float FinalRpm = 0;
  static constexpr float kLowFuel = 0.2f;  // of a full tank: the HUD's sign and the warning
  static constexpr double kLowFuelInterval = 3.0;

  void OnFirstFrame() override;
  // Checks for an empty tank before draining, so the step that drains the
  // last fuel only empties the gauge and the next one fails the level.
  void OnPhysics() override;

 private:
  static inline SharedInstance<Fuel> instance;
  bool outReported_ = false;
  double nextLowFuelWarning_ = 0;
};

}  // namespace contrail
