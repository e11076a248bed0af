#pragma once
// A gun: launching the current weapon fires one round when the rate of fire
// allows. Rounds fly straight at roundSpeed (no gravity, no drift) and hit
// the first solid collider on their way (a ray cast per physics step); a hit
// damages the nearest damage manager on the collider's object or its
// ancestors.
//
// Lead: at launch the gun looks along the muzzle's forward axis; when that
// line meets a collider with a moving rigid body within range, the round is
// sent toward the point where it meets that body flying on at its present
// velocity. So a gun pointed at a crossing plane hits it.
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class AudioSource;

class WeaponController : public Component {
 public:
  Ref<SceneObject> muzzle;        // where rounds leave; this object when absent
  float roundsPerSecond = 10.0f;  // rate of fire, game time
  int damagePerRound = 5;
  float roundSpeed = 1000.0f;  // world units per second
  bool lead = true;            // aim rounds at the intercept point of the body ahead
  float range = 1500.0f;       // a round goes this far, then vanishes
  int ammunition = -1;         // rounds left; -1 for unlimited
  // Its clip plays as a one-shot when firing starts and again each time it
  // has run its length (game time) while the gun goes on firing.
  Ref<AudioSource> fireSound;

  // Fires a round if the gun has cooled down and has ammunition; true if it did.
  bool LaunchWeapon();
  int roundsFired() const { return roundsFired_; }
  int roundsInFlight() const;

  struct Round {
    glm::vec3 position;   // world; where the front end draws its tracer
    glm::vec3 direction;  // unit
    float travelled = 0;
  };
  const std::vector<Round>& rounds() const { return rounds_; }

  void OnPhysics() override;

 private:
  glm::vec3 AimFrom(const glm::vec3& start, const glm::vec3& forward) const;
  double nextShotTime_ = 0;
  double nextSoundTime_ = 0;
  int roundsFired_ = 0;
  std::vector<Round> rounds_;
};

}  // namespace contrail
