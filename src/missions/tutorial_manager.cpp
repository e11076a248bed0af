/*
 * Leads the player through seven lessons, each opening with a text panel that stops the game clock
 * until an OK handler restarts it. Button handlers and OnFrame only record what has happened;
 * tutorialCoRoutine waits on those records and brings on the objects for each lesson. OnCreate
 * places the plane, then OnFirstFrame switches the controls and the aircraft off and starts the
 * countdown to the first lesson.
 */
#include "missions/tutorial_manager.h"

#include <cstddef>
#include <string>

#include "combat/chase_enemy.h"
#include "data/pref_keys.h"
#include "data/sound_manager.h"
#include "level/game_manager.h"
#include "missions/plane_start.h"
#include "missions/task_group.h"
#include "missions/typewriter.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/kits/aircraft.h"
#include "platform/kits/damage.h"
#include "platform/physics/physics.h"
#include "platform/ui/widgets.h"

namespace contrail {
namespace {

constexpr float kHitPointsToFill = 0.01f;  // 100 hit points fill a bar

void SetActiveIfPresent(const Ref<SceneObject>& target, bool active) {
  if (target) target->SetActive(active);
}

// Latches `flag` once `group` is done, logging `line` (when given) as it does.
void Latch(bool& flag, const Ref<SceneObject>& group, const char* line) {
  // Once set, the flag is not tested again, so the line is logged a single time.
  if (flag || !FirstChildIs(group, tutorialManager::kMarker)) return;
  flag = true;
  if (line) log::Info(line);
}

}  // namespace

void tutorialManager::OnCreate() {
  plane = ChosenPlane(Planes, object());
  if (plane) PlaceAtStart(*plane, PlayerPos, true);
}

void tutorialManager::OnFirstFrame() {
  // Everything goes off before the ignition button comes on, so that button may itself be in
  // AllButtons.
  for (const Ref<SceneObject>& button : AllButtons) SetActiveIfPresent(button, false);
  SetAircraftEnabled(false);
  SetActiveIfPresent(ignationButton, true);
  IgniteBool = false;
  SetActiveIfPresent(JoyStick, false);
  StartSequence("waitandStart", waitandStart());
}

void tutorialManager::OnFrame() {
  // Both the move and the release must have been reported, in either order, before the stick
  // counts as tried.
  if (joyStickmovebool && joyStickpointerbool) joybool = true;
  Latch(RingsBool, Rings, nullptr);
  Latch(BalloonBool, TutorialEnemy, "balloon Completed");
  Latch(MovingPlaneBool, MovingPlaneTarget, "MovingPlaneTarget Completed");
  Latch(GroundTargetBool, GroundTarget, "GroundTarget Completed");
  if (BaseHBar) {
    const DamageManager* health = Base ? Base->GetComponent<DamageManager>() : nullptr;
    // 45 hit points fill 0.45 of the bar. A base that is gone, or has no DamageManager, shows an
    // empty bar.
    BaseHBar->fillAmount = health ? static_cast<float>(health->hitPoints) * kHitPointsToFill : 0;
  }
}

void tutorialManager::IgnitePlane() {
  IgniteBool = true;
  SetAircraftEnabled(true);
}

void tutorialManager::joymove() { joyStickmovebool = true; }
void tutorialManager::joypointerup() { joyStickpointerbool = true; }

void tutorialManager::CahseUp() {
  ChaseBool = true;
  if (plane)
    if (auto* assist = plane->GetComponent<chaseEnemy>()) assist->checkAlt = true;
}

void tutorialManager::firepointerup() { fireBool = true; }

// Ends the freeze that EnterLesson began; the waits between lessons run on game time and cannot
// pass before it.
void tutorialManager::okeytutorial() {
  SetActiveIfPresent(tutorialPanel, false);
  joybool = false;
  world().clock.timeScale = 1;
  ClickSound();
}

// Stops the clock itself, unlike tutorial(), which leaves that to EnterLesson. The two panels use
// different sequence names, so a new text in one does not cut off typing in the other.
void tutorialManager::ShowObj(int num) {
  const bool known = num >= 0 && static_cast<std::size_t>(num) < ObjString.size();
  // Each panel's new text replaces the one still being typed there.
  StopSequence("PrintObjective");
  StartSequence("PrintObjective", PrintText(known ? ObjString[num] : "", ObjText));
  SetActiveIfPresent(ObjectivePanel, true);
  world().clock.timeScale = 0;
}

void tutorialManager::okeyObj() {
  SetActiveIfPresent(ObjectivePanel, false);
  world().clock.timeScale = 1;
  ClickSound();
}

void tutorialManager::tutorial(int i) {
  // `i` counts from 0; an index outside the list shows an empty text instead of failing.
  const bool known = i >= 0 && static_cast<std::size_t>(i) < tutorials.size();
  StopSequence("PrintLesson");
  StartSequence("PrintLesson", PrintText(known ? tutorials[i] : "", tutorialtext));
  SetActiveIfPresent(tutorialPanel, true);
}

Sequence tutorialManager::PrintText(std::string str, Ref<TextLabel> text1) {
  return TypeText(std::move(str), std::move(text1));
}

Sequence tutorialManager::waitandStart() {
  co_await WaitSeconds{1};
  // Starts the lessons as a sequence of their own and then ends, rather than waiting for them.
  StartSequence("tutorialCoRoutine", tutorialCoRoutine());
}

// `lesson` counts from 1 while the texts count from 0, so lesson 3 shows tutorials[2]. `shown`
// holds pointers to the handles, which spares copying them; each must point at a live handle, as
// the members passed here do.
void tutorialManager::EnterLesson(int lesson,
                                  std::initializer_list<const Ref<SceneObject>*> shown) {
  lesson_ = lesson;
  // Says which lesson the game now waits on, for testers and the log file.
  log::Info("lesson " + std::to_string(lesson) + " of " + std::to_string(kLessons));
  tutorial(lesson - 1);
  world().clock.timeScale = 0;
  for (const Ref<SceneObject>* thing : shown) SetActiveIfPresent(*thing, true);
}

Sequence tutorialManager::tutorialCoRoutine() {
  co_await WaitSeconds{0};

  EnterLesson(1, {});
  co_await WaitUntil(this, &tutorialManager::Ignited);
  // The button goes off as soon as the engine is lit, and 3 s of flight follow before the next
  // panel stops the clock.
  SetActiveIfPresent(ignationButton, false);
  co_await WaitSeconds{3};

  log::Info("***********");
  EnterLesson(2, {&PointerHandV, &JoyStick});
  co_await WaitUntil(this, &tutorialManager::JoystickDone);
  joybool = false;
  co_await WaitSeconds{2};

  SetActiveIfPresent(PointerHandH, true);
  EnterLesson(3, {&Rings});
  co_await WaitUntil(this, &tutorialManager::RingsDone);
  co_await WaitSeconds{1};

  EnterLesson(4, {&TutorialEnemy, &ChaseButton, &ChaseButPointer});
  co_await WaitUntil(this, &tutorialManager::ChaseReleased);
  // A fixed stretch of flight after the chase button's release; nothing checks here how near the
  // target is.
  co_await WaitSeconds{15};

  EnterLesson(5, {&fireButton, &fireButPointer});
  co_await WaitUntil(this, &tutorialManager::FireReleased);
  co_await WaitSeconds{4};
  // OnFrame latches the finished group, so targets destroyed during the 4 s above are not missed
  // and this wait then ends at once.
  co_await WaitUntil(this, &tutorialManager::BalloonsDone);

  EnterLesson(6, {&MovingPlaneTarget});
  co_await WaitUntil(this, &tutorialManager::MovingPlaneDone);
  co_await WaitSeconds{4};

  EnterLesson(7, {&GroundTarget});
  co_await WaitUntil(this, &tutorialManager::GroundTargetDone);
  co_await WaitSeconds{4};

  // Every control back on for the next flight, then the end panel hides them behind it.
  for (const Ref<SceneObject>& button : AllButtons) SetActiveIfPresent(button, true);
  if (GameManager* controller = GameManager::Instance()) controller->TutorialCompleted();
  log::Info("enemy is null");
  // Written only after the seventh lesson, so leaving earlier keeps the stored value as it was.
  engine().prefs.SetInt(pref_keys::kTutorial, 1);
  engine().prefs.Save();
}

void tutorialManager::ClickSound() const {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaybuttonSound(sound->buttonClick);
}

// With the engine cut the plane glides on level at its launch speed: a
// player who reads on before starting it must not fall out of the sky.
void tutorialManager::SetAircraftEnabled(bool enabled) const {
  if (!plane) return;
  // The controller and the body are looked up separately, so a plane with only one of them still
  // has that part switched.
  if (auto* controller = plane->GetComponent<AircraftController>()) controller->SetEnabled(enabled);
  if (auto* body = plane->GetComponent<RigidBody>()) body->useGravity = enabled;
}

}  // namespace contrail
