/*
 * Steers the player's plane after an enemy while the chase is on, aims and fires the gun, and
 * warns of the ground. OnFrame reads the buttons and works the gun and the player's health bar;
 * OnPhysics handles the altitude warning and then steers. Two targets are kept apart: ConeTarget,
 * the nearest enemy inside the trigger, is what the gun faces, while m_Target, the nearest of all
 * gathered enemies, is what the plane follows. The low-altitude warning comes before the chase in
 * each physics step and switches it off.
 */
#include "combat/chase_enemy.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>
#include <string>

#include "data/play_sound.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/kits/aircraft.h"
#include "platform/kits/damage.h"
#include "platform/kits/weapon.h"
#include "platform/math/look_rotation.h"
#include "platform/math/noise.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/ui/widgets.h"

namespace contrail {
namespace {

constexpr float kFarDistance = 500.0f;
constexpr float kFarThrottle = 0.5f;
constexpr float kNearThrottle = 0.1f;
constexpr float kSearchTimeScale = 0.5f;

bool Contains(const std::vector<Ref<SceneObject>>& list, SceneObject& object) {
  return std::ranges::find(list, Ref<SceneObject>(object)) != list.end();
}

// Within [-limit, limit]; a negative limit pins the value to it rather than
// tripping std::clamp.
float ClampSymmetric(float value, float limit) { return std::min(std::max(value, -limit), limit); }

void SetActiveIfPresent(const Ref<SceneObject>& target, bool active) {
  if (target) target->SetActive(active);
}

// A bar is full at the manager's own full hit points.
float HealthFill(const DamageManager& manager) {
  // Both sides are cast so that the division keeps its fraction: 30 of 40 hit points fill 0.75 of
  // the bar.
  return static_cast<float>(manager.hitPoints) / static_cast<float>(manager.FullHitPoints());
}

}  // namespace

void chaseEnemy::OnCreate() {
  m_AeroplaneController = object().GetComponent<AircraftController>();
  m_RandomPerlin = random::Range(0.0f, 100.0f);
}

void chaseEnemy::OnFirstFrame() {
  PlayerdmgManager = object().GetComponent<DamageManager>();
  if (SceneObject* bar = world().FindWithTag("PlayerHealthBar"))
    PlayerHealthbar = bar->GetComponent<Image>();
  if (SceneObject* bar = world().FindWithTag("ChaseTargetHealth"))
    ChaseHealthBar = bar->GetComponent<Image>();
  inputScript = object().GetComponent<StickInput>();
  DoFire = false;
  WeaponControl = object().GetComponent<WeaponController>();
  m_AeroplaneController = object().GetComponent<AircraftController>();

  // Scene mistakes, told once; the steps skip what is missing.
  const auto require = [this](bool present, const char* what) {
    if (!present) log::Error(object().name() + ": the chase assist has no " + what);
  };
  require(static_cast<bool>(m_AeroplaneController), "aircraft controller");
  require(static_cast<bool>(PlayerdmgManager), "damage manager");
  require(static_cast<bool>(WeaponControl), "weapon controller");
  require(static_cast<bool>(PlayerHealthbar), "image tagged PlayerHealthBar");
  require(static_cast<bool>(ChaseHealthBar), "image tagged ChaseTargetHealth");
  require(static_cast<bool>(Gun), "Gun");
  require(static_cast<bool>(DummyGun), "DummyGun");
  require(static_cast<bool>(PullUpStamp), "PullUpStamp");
}

void chaseEnemy::OnFrame() {
  const Input& input = engine().input;
  DoFire = input.GetButton("FireBool");

  if (PlayerHealthbar && PlayerdmgManager) {
    const SceneObject& bar = PlayerHealthbar->object();
    // The part that shrinks is the image on the bar's first child, not the bar's own image.
    if (bar.childCount() > 0)
      if (auto* fill = bar.child(0).GetComponent<Image>())
        fill->fillAmount = HealthFill(*PlayerdmgManager);
  }

  // With no enemy in the trigger this runs each frame, and the gun is turned back towards
  // DummyGun.
  if (!ConeTarget) {
    ConeTarget = GetClosestEnemy(EnemyPlanes, object());
    FaceGunTowards(DummyGun);
  }

  if (input.GetButtonDown("ChaseBool")) {
    const bool wasOn = chaseBool;
    // Flipped before ChaseTarget is called, because that method reads the new value. The tone
    // sounds only when switching on has found a target.
    chaseBool = !chaseBool;
    if (!wasOn) ChaseTarget();
    if (!wasOn && m_Target) play_sound::Effect(&EffectSounds::lockTone);
  }

  if (!chaseButton) chaseButton = world().FindWithTag("ChaseGameButton");
  if (chaseButton) {
    chaseButton->SetActive(chaseBool);
    // The sign marks the chase target on the screen, when it is a marker.
    if (WorldMarker* lock = chaseButton->GetComponent<WorldMarker>()) lock->target = m_Target;
  }

  if (DoFire) {
    // Aimed before the launch, so that the shot leaves with the gun already turned.
    FaceGunTowards(ConeTarget ? ConeTarget : DummyGun);
    if (WeaponControl) WeaponControl->LaunchWeapon();
  }
}

void chaseEnemy::OnPhysics() {
  // NaN (no altitude to read) compares as not low.
  const bool low = m_AeroplaneController && m_AeroplaneController->Altitude() <= WarningHeight();
  if (low && checkAlt) {
    // The alarm sounds as the sign comes up and keeps sounding while it stays.
    const double now = world().clock.realTime;
    // A new warning sounds at once, whatever is left of the interval from an earlier one; after
    // that it repeats every kPullUpInterval of real time.
    if (!warning_ || now >= nextPullUpWarning_) {
      play_sound::Effect(&EffectSounds::pullUp);
      nextPullUpWarning_ = now + kPullUpInterval;
    }
    warning_ = true;
    SetActiveIfPresent(PullUpStamp, true);
    // The chase stays off after the plane has climbed away, until ChaseBool is pressed again.
    chaseBool = false;
    log::Info("Pull Up");
  } else {
    warning_ = false;
    SetActiveIfPresent(PullUpStamp, false);
  }

  if (!chaseBool) {
    SetChaseHealthBarActive(false);
    return;
  }
  SetChaseHealthBarActive(true);
  // The target is gone or was never found: look for another and leave the steering to a later
  // step.
  if (!m_Target) {
    SetChaseHealthBarActive(false);
    StartSequence(SearchTarget());
    return;
  }
  if (ChaseHealthBar)
    if (const auto* health = m_Target->GetComponent<DamageManager>())
      ChaseHealthBar->fillAmount = HealthFill(*health);
  if (m_AeroplaneController) Steer();
}

// Turns the target's position into stick and throttle for one physics step. The caller has checked
// that both the controller and m_Target exist.
void chaseEnemy::Steer() {
  AircraftController& controller = *m_AeroplaneController;
  const Transform& own = transform();
  const glm::vec3 targetPosition = m_Target->transform().position();

  const float time = static_cast<float>(world().clock.gameTime);
  // Spreads noise from 0..1 over -1..1: a value of 0.75 gives 0.5, which moves the aim half of
  // m_LateralWanderDistance to the plane's right.
  const float wander = 2.0f * noise::Perlin(time * m_LateralWanderSpeed, m_RandomPerlin) - 1.0f;
  const glm::vec3 aim = targetPosition + own.right() * wander * m_LateralWanderDistance;
  // In the plane's own axes x is to the right, y up and z ahead, so the angles below are relative
  // to the nose.
  const glm::vec3 local = own.InverseTransformPoint(aim);

  // A target 100 to the right and 100 ahead gives 45 degrees, in radians.
  const float yawAngle = std::atan2(local.x, local.z);
  // The sign is turned round because a negative pitch is nose up: a target above gives a negative
  // angle. The limit also tames the large angles of a target behind the plane.
  const float targetPitch =
      ClampSymmetric(-std::atan2(local.y, local.z), glm::radians(m_MaxClimbAngle));
  const float distance = glm::distance(own.position(), targetPosition);
  // At 600 units the throttle is 0.5, at 400 it is 0.1. A step with ground ahead overrides it
  // below.
  throttleInput = distance > kFarDistance ? kFarThrottle : kNearThrottle;
  float desiredRoll = ClampSymmetric(yawAngle, glm::radians(m_MaxRollAngle));
  float pitchWanted = targetPitch;
  // Replaces the roll, pitch and throttle chosen for the chase; the yaw still follows the target.
  if (GroundAhead()) {
    desiredRoll = 0;
    pitchWanted = -glm::radians(m_PullOutClimbAngle);  // nose up
    throttleInput = 1;
  }

  float rollInput = 0;
  float yawInput = 0;
  // Until the plane has risen above m_TakeoffHeight it gets pitch and throttle only, which keeps
  // the wings from banking near the runway.
  if (m_TakenOff) {
    rollInput = -(controller.RollAngle() - desiredRoll) * m_RollSensitivity;
    yawInput = yawAngle;
  } else if (controller.Altitude() > m_TakeoffHeight) {
    m_TakenOff = true;  // steers from the next step on
  }
  // Each input grows with the error still left, here the wanted angle less the present one, and so
  // fades as the plane comes onto its course.
  const float pitchInput = (pitchWanted - controller.PitchAngle()) * m_PitchSensitivity;
  const float speedFactor = 1.0f + controller.ForwardSpeed() * m_SpeedEffect;
  controller.Move(rollInput * speedFactor, pitchInput * speedFactor, yawInput * speedFactor,
                  throttleInput, false);
}

// Raises the warning height by the distance the plane will sink in m_WarningSeconds. Sinking at 20
// with 3 seconds would add 60; a climbing plane adds nothing.
float chaseEnemy::WarningHeight() const {
  const RigidBody* body = object().GetComponent<RigidBody>();
  const float sink = body ? std::max(0.0f, -body->velocity().y) : 0.0f;
  return DangerousAltitude + sink * m_WarningSeconds;
}

bool chaseEnemy::GroundAhead() const {
  const RigidBody* body = object().GetComponent<RigidBody>();
  const PhysicsWorld* physics = PhysicsWorld::Of(world());
  if (!body || !physics) return false;
  const glm::vec3 velocity = body->velocity();
  const float speed = glm::length(velocity);
  // Written as a negation so that a NaN speed also returns here. It keeps the division below away
  // from zero.
  if (!(speed > 1.0f)) return false;
  // The ray is as long as the path flown in m_FloorSeconds: at speed 100 and 2 seconds it would
  // reach 200 ahead, along the velocity rather than the nose.
  return physics->RaycastGround(transform().position(), velocity / speed, speed * m_FloorSeconds)
      .has_value();
}

void chaseEnemy::OnTriggerEnter(Collider& other) {
  SceneObject& entering = other.object();
  // Keeps each enemy in the list once, which OnTriggerExit relies on when it erases a single
  // entry.
  if (entering.tag() != "Enemy" || Contains(EnemyPlanes, entering)) return;
  EnemyPlanes.emplace_back(entering);
  ConeTarget = GetClosestEnemy(EnemyPlanes, object());
  SetChaseHealthBarActive(true);
}

void chaseEnemy::OnTriggerExit(Collider& other) {
  SceneObject& leaving = other.object();
  if (leaving.tag() != "Enemy") return;
  const auto found = std::ranges::find(EnemyPlanes, Ref<SceneObject>(leaving));
  if (found != EnemyPlanes.end()) EnemyPlanes.erase(found);
  // Empty once the last enemy has left, which sends the gun back to DummyGun.
  ConeTarget = GetClosestEnemy(EnemyPlanes, object());
}

// Also removes the empty references from the caller's list, hence the non-const parameter. An
// empty list gives an empty reference, and of two equally near enemies the first wins.
Ref<SceneObject> chaseEnemy::GetClosestEnemy(std::vector<Ref<SceneObject>>& enemies,
                                             const SceneObject& fromThis) {
  std::erase_if(enemies, [](const Ref<SceneObject>& enemy) { return !enemy; });
  const glm::vec3 from = fromThis.transform().position();
  Ref<SceneObject> best;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const Ref<SceneObject>& enemy : enemies) {
    const glm::vec3 offset = enemy->transform().position() - from;
    // The squared distance is enough for ranking and saves a square root.
    const float distance = glm::dot(offset, offset);
    if (distance < bestDistance) {
      best = enemy;
      bestDistance = distance;
    }
  }
  return best;
}

void chaseEnemy::ChaseTarget() {
  if (chaseBool) {
    // The search comes first because it is what adds enemies to chasePlanes, from which the target
    // is then picked.
    StartSequence(SearchTarget());
    m_Target = GetClosestEnemy(chasePlanes, object());
  } else {
    SetChaseHealthBarActive(true);
    chasePlanes.clear();
  }
}

// A sequence that spans several frames: it gathers the enemies and picks a target, then holds the
// game in slow motion during the wait.
Sequence chaseEnemy::SearchTarget() {
  EnemyArray.clear();
  for (SceneObject* enemy : world().FindAllWithTag("Enemy")) {
    EnemyArray.emplace_back(enemy);
    // chasePlanes outlives one search, so enemies it already holds are not added again.
    if (!Contains(chasePlanes, *enemy)) chasePlanes.emplace_back(enemy);
  }
  m_Target = GetClosestEnemy(chasePlanes, object());
  world().clock.timeScale = kSearchTimeScale;
  co_await WaitSeconds{1};
  // Only the slow motion is undone: a pause or an end panel that froze the
  // game meanwhile keeps it frozen.
  if (world().clock.timeScale == kSearchTimeScale) world().clock.timeScale = 1;
}

void chaseEnemy::ShootMethod() { DoFire = !DoFire; }

void chaseEnemy::restart() { world().LoadScene(std::string(world().activeSceneName())); }

void chaseEnemy::SetChaseHealthBarActive(bool active) {
  if (ChaseHealthBar) ChaseHealthBar->object().SetActive(active);
}

void chaseEnemy::FaceGunTowards(const Ref<SceneObject>& target) {
  if (!Gun || !target) return;
  Transform& pivot = Gun->transform();
  // When no rotation can be made from the direction, the gun keeps the one it has.
  if (auto rotation = LookRotation(target->transform().position() - pivot.position(), {0, 1, 0}))
    pivot.SetRotation(*rotation);
}

}  // namespace contrail
