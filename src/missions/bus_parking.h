#pragma once
// A passenger stop of the stop-and-wait mission. When something enters the
// stop and the player's vehicle has slowed to 5 units per second or less 3 s
// later, the vehicle is held, the stop's camera takes over, the doors open,
// the waiting passengers walk to the door ("Dest1") on their navigation
// agents, the doors close, and the stop hands over to the next one with the
// passengers shown seated aboard. Station 2 is the last stop of a chain.
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/sequence.h"

namespace contrail {

class Animator;
class NavigationAgent;
class RigidBody;

class BusParking : public Component {
 public:
  static constexpr int kLastStation = 2;
  static constexpr float kMaxBoardingSpeed = 5.0f;  // units per second

  int Station = 0;
  Ref<SceneObject> FadingImg;
  Ref<SceneObject> parkingCam;
  Ref<SceneObject> parking2;  // the next stop
  std::vector<Ref<SceneObject>> WalkingPassengers;
  std::vector<Ref<Animator>> PassengerAnim;   // filled on the first frame
  std::vector<Ref<NavigationAgent>> NavMesh;  // filled on the first frame
  Ref<SceneObject> Player;                    // tagged "Player"
  Ref<RigidBody> rigid;
  Ref<SceneObject> SittingPassengers;  // tagged "OnBusPass"
  Ref<SceneObject> Doors;              // tagged "Doors"
  Ref<Animator> DoorAnim;
  glm::vec3 Destination1{0.0f};  // where the object tagged "Dest1" stands

  void OnFirstFrame() override;
  // Any solid collider, whatever its tag; each starts a try of its own.
  void OnTriggerEnter(Collider& other) override;

  Sequence WaitForparking();

 private:
  void SetDoorsOpen(bool open) const;
};

}  // namespace contrail
