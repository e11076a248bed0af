#pragma once
// A gun: launching the current weapon fires one round when the rate of fire
// allows. Rounds fly from the muzzle along its forward axis and hit the first
// solid collider on their way (a ray cast per physics step); a hit damages
// the nearest damage manager on the collider's object or its ancestors.
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class WeaponController : public Component {
 public:
  Ref<SceneObject> muzzle;        // where rounds leave; this object when absent
  float roundsPerSecond = 10.0f;  // rate of fire, game time
  int damagePerRound = 5;
  float roundSpeed = 800.0f;  // world units per second
  float range = 1500.0f;      // a round goes this far, then vanishes
  int ammunition = -1;        // rounds left; -1 for unlimited

  // Fires a round if the gun has cooled down and has ammunition; true if it did.
  bool LaunchWeapon();
  int roundsFired() const { return roundsFired_; }
  int roundsInFlight() const;

  void OnPhysics() override;

  struct Round {
    glm::vec3 position;
    glm::vec3 direction;  // unit
    float travelled = 0;
  };
  // The rounds in flight, for drawing their tracers.
  const std::vector<Round>& rounds() const { return rounds_; }

 private:
  double nextShotTime_ = 0;
  int roundsFired_ = 0;
  std::vector<Round> rounds_;
};

}  // namespace contrail
