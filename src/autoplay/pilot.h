#pragma once
// The autoplay's player in a level. Once a frame it looks at the screen
// (screen.h) and works the controls a player has: it reads an objective or a
// lesson to its end and presses OK, presses the buttons a lesson points at,
// flies through rings with the joystick, switches the chase assist on and
// holds the fire button while there are targets, taxis to the passenger
// stands and stops in them, takes off, and lands on a strip and brakes to a
// stop on it. It never touches the game other than through those inputs.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "autoplay/screen.h"

namespace contrail {
class AircraftController;
class BusParking;
class Input;
class RingTrigger;
class SceneObject;
class StartLanding;
class World;
}  // namespace contrail

namespace contrail::autoplay {

// A panel read to its end before its OK was pressed.
struct Reading {
  std::string kind;  // "lesson" or "task"
  std::string text;
};

class Pilot {
 public:
  // A look at the screen every third frame, 20 a second: quicker than a
  // player reacts, and the walks over the scene cost a third.
  static constexpr std::int64_t kLookEvery = 3;

  Pilot(World& world, Input& input);
  // Looks and acts; call once before each frame of the level.
  void Frame();
  // The panels read since the last call.
  std::vector<Reading> TakeReadings();

 private:
  bool ReadOpenPanel();
  void PressLessonControls();
  void Fly(AircraftController& plane);
  bool Taxi(AircraftController& plane, float altitude);
  bool TakeOff(AircraftController& plane, float altitude);
  void Land(AircraftController& plane, const SceneObject& strip);
  void SteerTowards(const AircraftController& plane, glm::vec3 target);
  void Stick(glm::vec2 axes);
  void CentreStick();
  void Chase(bool on);
  void Fire(bool on);
  void Throttle(bool up, bool down, bool brake);

  World& world_;
  Input& input_;
  Carriers<RingTrigger> rings_;
  Carriers<StartLanding> strips_;
  Carriers<BusParking> stands_;
  std::int64_t frame_ = 0;
  std::vector<Reading> readings_;
  std::string typing_;  // the open panel's text as last seen
  bool joystickLessonDone_ = false;
  bool stickHeld_ = false;
  std::int64_t chaseTapFrame_ = -1000;  // when ChaseBool last went down
  bool chaseDown_ = false;
  int fireStep_ = 0;         // 0 untouched, 1 tapped down, 2 let go, 3 held
  bool climbing_ = false;    // taking off from the ground
  bool recovering_ = false;  // climbing away after a pull-up
  std::size_t targetsLeft_ = 0;
  double lastKillTime_ = 0;  // game time when the count of targets last changed
};

}  // namespace contrail::autoplay
