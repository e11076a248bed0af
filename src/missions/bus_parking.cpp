/*
 * Runs one passenger stop as a timed sequence. The first frame looks up the player's body, the
 * doors and the destination by tag and keeps them as handles that may be empty, so later steps
 * test each before use. A solid collider entering the stop starts the sequence, which checks the
 * speed once and then holds the vehicle until the doors have closed. Its last steps switch the
 * next stop on and this one off.
 */
#include "missions/bus_parking.h"

#include <glm/geometric.hpp>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/navigation_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/animator.h"

namespace contrail {
namespace {

void SetActiveIfPresent(const Ref<SceneObject>& target, bool active) {
  if (target) target->SetActive(active);
}

}  // namespace

void BusParking::OnFirstFrame() {
  SetActiveIfPresent(parking2, false);
  SetActiveIfPresent(parkingCam, false);
  // A stop missing one of the mission's tagged objects says which, once, and
  // skips what depends on it.
  const auto tagged = [this](const char* tag) {
    SceneObject* found = world().FindWithTag(tag);
    if (!found) log::Error(object().name() + ": no object tagged " + tag);
    return found;
  };
  Player = tagged("Player");
  rigid = Player ? Player->GetComponent<RigidBody>() : nullptr;
  SittingPassengers = tagged("OnBusPass");
  SetActiveIfPresent(SittingPassengers, false);
  Doors = tagged("Doors");
  if (SceneObject* destination = tagged("Dest1"))
    Destination1 = destination->transform().position();
  DoorAnim = Doors ? Doors->GetComponent<Animator>() : nullptr;
  // Slots match WalkingPassengers by index, with null for a missing walker. The list only grows: 2
  // slots and 4 walkers give 4 slots.
  if (PassengerAnim.size() < WalkingPassengers.size())
    PassengerAnim.resize(WalkingPassengers.size());
  for (std::size_t i = 0; i < WalkingPassengers.size(); ++i)
    PassengerAnim[i] =
        WalkingPassengers[i] ? WalkingPassengers[i]->GetComponent<Animator>() : nullptr;
  // This list keeps the length it came with; a slot without a walker at its index becomes null,
  // which the sequence skips.
  for (std::size_t i = 0; i < NavMesh.size(); ++i)
    NavMesh[i] = i < WalkingPassengers.size() && WalkingPassengers[i]
                     ? WalkingPassengers[i]->GetComponent<NavigationAgent>()
                     : nullptr;
}

void BusParking::OnTriggerEnter(Collider& other) {
  // Another trigger (a plane's aiming cone reaching far ahead, a stop next
  // door) overlapping the stop is not a vehicle arriving at it.
  if (other.isTrigger) return;
  // The last station only reports; no boarding sequence starts there.
  if (Station == kLastStation) {
    log::Info("Level Cleared");
    return;
  }
  StartSequence("WaitForparking", WaitForparking());
}

Sequence BusParking::WaitForparking() {
  co_await WaitSeconds{3};
  // The speed is read once, not polled: a vehicle still doing 6 ends this try, and a new entry has
  // to start another. Exactly 5 still boards.
  if (!rigid || glm::length(rigid->velocity()) > kMaxBoardingSpeed) co_return;
  rigid->isKinematic = true;
  SetActiveIfPresent(parkingCam, true);
  SetDoorsOpen(true);

  co_await WaitSeconds{4};
  for (const Ref<NavigationAgent>& agent : NavMesh) {
    if (!agent) continue;
    agent->SetEnabled(true);
    // Looked up again in case the object has moved since the first frame; if it isn't found, the
    // last known position serves.
    if (SceneObject* destination = world().FindWithTag("Dest1"))
      Destination1 = destination->transform().position();
    agent->SetDestination(Destination1);
  }
  for (const Ref<Animator>& walker : PassengerAnim) {
    log::Info("walk is true now");
    if (walker) walker->SetBool("Walk", true);
  }

  // The walk gets a fixed 6 s; arrival at the door is not checked.
  co_await WaitSeconds{6};
  SetDoorsOpen(false);

  co_await WaitSeconds{2};
  if (rigid) rigid->isKinematic = false;
  SetActiveIfPresent(parkingCam, false);
  SetActiveIfPresent(FadingImg, true);
  for (const Ref<SceneObject>& passenger : WalkingPassengers) SetActiveIfPresent(passenger, false);
  SetActiveIfPresent(parking2, true);
  SetActiveIfPresent(SittingPassengers, true);
  // Comes last, once the body is released and the next stop is on, so no step is left to run on an
  // inactive object.
  object().SetActive(false);
}

void BusParking::SetDoorsOpen(bool open) const {
  if (DoorAnim) DoorAnim->SetBool("open", open);
}

}  // namespace contrail
