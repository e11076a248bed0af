#include "autoplay/pilot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "autoplay/screen.h"
#include "missions/ring_trigger.h"
#include "missions/start_landing.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/aircraft.h"
#include "platform/physics/physics.h"
#include "platform/services/input.h"
#include "platform/ui/on_screen_controls.h"
#include "platform/ui/widget_lookup.h"
#include "platform/ui/widgets.h"

namespace contrail::autoplay {
namespace {

// The panels that wait for OK: the panel, its label, its button, and what
// the autoplay calls it in its progress lines.
struct Panel {
  const char* panel;
  const char* label;
  const char* ok;
  const char* kind;
};
constexpr Panel kPanels[] = {
    {"tutorialPanel", "tutorialtext", "okeytutorial", "lesson"},
    {"ObjectivePanel", "TaskDetailText", "okeyObj", "task"},
    {"ObjectivePanel", "ObjText", "okeyObj", "task"},
};

constexpr std::int64_t kChaseRetryFrames = 45;  // the toggle shows within a frame or two
constexpr double kBreakOffAfter = 30.0;         // game seconds chasing without a kill
constexpr double kExtendFor = 8.0;              // game seconds flying straight away
constexpr float kPullOutSeconds = 4.5f;         // a dive is left this long before the ground
constexpr float kLowAltitude = 40.0f;           // the planes' pull-up sign shows from here down
constexpr float kRecoveredAltitude = 250.0f;    // after a pull-up, climb to here
constexpr float kOnGround = 5.0f;               // altitude read on the runway
constexpr float kTaxiSpeed = 12.0f;
constexpr float kStopWithin = 30.0f;   // metres short of a stand's centre to start braking
constexpr float kRotateSpeed = 75.0f;  // take-off: the nose comes up from here
constexpr float kClimbedOut = 120.0f;  // take-off done: the chase may take over
// Landing: the slope down (height per metre), where on it the pilot aims,
// where the wheels should meet the runway, and from how far out it slows.
constexpr float kGlideSlope = 0.05f;
constexpr float kAimAhead = 300.0f;
constexpr float kTouchdownPastThreshold = 150.0f;
constexpr float kFlareHeight = -1.0f;  // aimed just under the runway, so it sinks on gently
constexpr float kFinalFrom = 2500.0f;

float Clamp1(float v) { return std::clamp(v, -1.0f, 1.0f); }

}  // namespace

Pilot::Pilot(World& world, Input& input) : world_(world), input_(input) {}

std::vector<Reading> Pilot::TakeReadings() { return std::exchange(readings_, {}); }

void Pilot::Frame() {
  ++frame_;
  // A tap of the chase button lets go the frame after it went down.
  if (chaseDown_) {
    if (PointerTarget* chase = FindPointerTarget(world_, "ChaseBool", 0)) chase->PointerUp();
    chaseDown_ = false;
  }
  if (fireStep_ == 1) {
    if (PointerTarget* fire = FindPointerTarget(world_, "FireBool", 0)) fire->PointerUp();
    fireStep_ = 2;
  }
  if (frame_ % kLookEvery != 0) return;
  if (ReadOpenPanel()) return;
  PressLessonControls();
  if (AircraftController* plane = PlayerPlane(world_)) Fly(*plane);
}

// A panel is read to its last character (its text stood still between looks),
// then closed with its OK button. While one is open nothing else is done.
bool Pilot::ReadOpenPanel() {
  for (const Panel& panel : kPanels) {
    if (!Shown(world_, panel.panel) || !Shown(world_, panel.label) ||
        !FindActiveButton(world_, panel.ok, 0))
      continue;
    const std::string text = ShownText(world_, panel.label);
    if (text.empty() || text != typing_) {
      typing_ = text;
      return true;
    }
    readings_.push_back({panel.kind, text});
    typing_.clear();
    ClickButton(world_, panel.ok);
    return true;
  }
  return false;
}

// The tutorial's own controls: the engine button, and the joystick moved
// once when the lesson's hand points at it.
void Pilot::PressLessonControls() {
  if (FindActiveButton(world_, "ignationButton", 0)) ClickButton(world_, "ignationButton");
  // Flying lets the stick go again (Fly), which the lesson also waits for.
  if (!joystickLessonDone_ && Shown(world_, "PointerHandV") && Shown(world_, "Joystick")) {
    Stick({0.05f, 0.0f});
    joystickLessonDone_ = true;
  }
}

void Pilot::Fly(AircraftController& plane) {
  const glm::vec3 at = plane.transform().position();
  // The altimeter, read once a look: each reading is a ray cast to the ground.
  const float altitude = plane.Altitude();
  if (Taxi(plane, altitude)) return;
  const auto rings = rings_.Shown(world_);
  if (!rings.empty()) {
    Chase(false);
    SteerTowards(plane, Nearest(rings, at));
    return;
  }
  const auto targets = Targets(world_);
  if (!targets.empty()) {
    if (TakeOff(plane, altitude)) return;
    // The pull-up sign cancels the chase; climb well away before the next
    // pass, or the chase dives straight back to the sign.
    // Not every mission arms the sign, so a dive that would meet the ground
    // within a few seconds counts too: the chase dives steeply at trucks.
    const float sink = plane.ForwardSpeed() * std::sin(plane.PitchAngle());
    const bool diving = plane.PitchAngle() > 0.05f &&
                        (altitude < kLowAltitude || altitude < sink * kPullOutSeconds);
    if (Shown(world_, "PullUpStamp") || diving) recovering_ = true;
    if (recovering_ && altitude > kRecoveredAltitude) recovering_ = false;
    if (recovering_) {
      Chase(false);
      Fire(true);
      Stick({Clamp1(-plane.RollAngle()), -0.6f});  // wings level, nose up
      return;
    }
    // A turning fight that goes on without a kill: break off, fly straight
    // away for a while, then come back at the target from a distance.
    const double now = world_.clock.gameTime;
    if (targets.size() != targetsLeft_) {
      targetsLeft_ = targets.size();
      lastKillTime_ = now;
    }
    if (now - lastKillTime_ > kBreakOffAfter) {
      if (now - lastKillTime_ > kBreakOffAfter + kExtendFor) {
        lastKillTime_ = now;
      } else {
        Chase(false);
        Stick({Clamp1(-plane.RollAngle() * 2.0f), Clamp1(-plane.PitchAngle() * 3.0f)});
        return;
      }
    }
    CentreStick();
    Chase(true);
    Fire(true);
    return;
  }
  Fire(false);
  for (SceneObject* strip : strips_.Shown(world_)) {
    if (strip->GetComponent<StartLanding>()->landing()) continue;
    Chase(false);
    Land(plane, *strip);
    return;
  }
  CentreStick();
}

// On the ground with a passenger stand ahead: roll to it at taxi speed and
// stop inside it; standing in one, hold still. False when there is none.
bool Pilot::Taxi(AircraftController& plane, float altitude) {
  if (altitude > kOnGround) return false;
  SceneObject* stand = nullptr;
  float ahead = 0;
  for (SceneObject* stop : stands_.Shown(world_)) {
    const float d = glm::dot(stop->transform().position() - plane.transform().position(),
                             plane.transform().forward());
    if (!stand || d < ahead) {
      stand = stop;
      ahead = d;
    }
  }
  if (!stand) return false;
  CentreStick();
  const float speed = plane.ForwardSpeed();
  if (ahead < kStopWithin) {
    Throttle(false, true, true);
  } else {
    // Slow on the way in: the stand takes only a plane that is nearly
    // still a few seconds after it rolled in.
    const float wanted = std::clamp(0.15f * (ahead - kStopWithin), 2.0f, kTaxiSpeed);
    Throttle(speed<wanted, speed >= wanted, speed> wanted + 3.0f);
  }
  return true;
}

// On the ground with targets about: full throttle down the runway, the nose
// up at rotation speed, wings level until well clear of the ground. False
// when flying.
bool Pilot::TakeOff(AircraftController& plane, float altitude) {
  if (altitude < kOnGround) climbing_ = true;
  if (!climbing_) return false;
  if (altitude > kClimbedOut) {
    climbing_ = false;
    return false;
  }
  Throttle(true, false, false);
  if (altitude < kOnGround && plane.ForwardSpeed() < kRotateSpeed)
    CentreStick();
  else
    Stick({Clamp1(-plane.RollAngle() * 2.0f),
           Clamp1((glm::radians(-12.0f) - plane.PitchAngle()) * 3.0f)});
  return true;
}

// A strip along +z: line up on its centre well short of it, come down a
// shallow slope with the throttle closed and the air brakes out, hold the
// nose up over the runway until the wheels touch, then brake to a stop.
void Pilot::Land(AircraftController& plane, const SceneObject& strip) {
  const glm::vec3 centre = strip.transform().position();
  const BoxCollider* volume = strip.GetComponent<BoxCollider>();
  if (!volume) return;
  const float runwayTop = centre.y - volume->size.y / 2;
  const float threshold = centre.z - volume->size.z / 2;
  const glm::vec3 at = plane.transform().position();
  if (strip.GetComponent<StartLanding>()->touchedDown()) {
    Stick({Clamp1(-plane.RollAngle() * 2.0f), 0.0f});
    Throttle(false, true, true);
    return;
  }
  const float touchdown = threshold + kTouchdownPastThreshold;
  const float aim = at.z + kAimAhead;
  const float height = std::max(0.0f, touchdown - aim) * kGlideSlope + kFlareHeight;
  const bool final = at.z > threshold - kFinalFrom;  // further out, at cruise
  Throttle(false, final, final);
  SteerTowards(plane, {centre.x, runwayTop + height, aim});
}

// Bank toward the point and pull the nose onto it, as the chase assist does.
void Pilot::SteerTowards(const AircraftController& plane, glm::vec3 target) {
  const glm::vec3 local = plane.transform().InverseTransformPoint(target);
  const float yaw = std::atan2(local.x, local.z);
  const float desiredRoll = std::clamp(yaw * 1.5f, glm::radians(-60.0f), glm::radians(60.0f));
  const float horizontal = std::sqrt(local.x * local.x + local.z * local.z);
  const float desiredPitch =
      std::clamp(-std::atan2(local.y, horizontal), glm::radians(-30.0f), glm::radians(30.0f));
  Stick({Clamp1((desiredRoll - plane.RollAngle()) * 1.5f),
         Clamp1((desiredPitch - plane.PitchAngle()) * 3.0f)});
}

// Through the on-screen joystick when it is shown, else as a keyboard's
// stick would.
void Pilot::Stick(glm::vec2 axes) {
  MoveStick(world_, input_, axes);
  stickHeld_ = true;
}

void Pilot::CentreStick() {
  if (!stickHeld_) return;
  if (PointerTarget* joystick = FindPointerTarget(world_, "Joystick", 0))
    joystick->PointerUp();
  else
    MoveStick(world_, input_, {0, 0});
  stickHeld_ = false;
}

// The chase assist shows its "chaseButton" sign while it is on; the pilot
// taps ChaseBool until the sign agrees.
void Pilot::Chase(bool on) {
  if (Shown(world_, "chaseButton") == on || frame_ - chaseTapFrame_ < kChaseRetryFrames) return;
  PointerTarget* chase = FindPointerTarget(world_, "ChaseBool", 0);
  if (!chase) return;
  chase->PointerDown();
  chaseDown_ = true;
  chaseTapFrame_ = frame_;
}

// The first press is a tap (the fire lesson waits for a release), then the
// button is held; a hidden button lets go by itself and is pressed again.
void Pilot::Fire(bool on) {
  auto* fire = dynamic_cast<VirtualButton*>(FindPointerTarget(world_, "FireBool", 0));
  if (!fire) return;
  if (!on) {
    if (fire->IsHeld()) fire->PointerUp();
    return;
  }
  if (fireStep_ == 0) {
    fire->PointerDown();
    fireStep_ = 1;
  } else if (fireStep_ >= 2 && !fire->IsHeld()) {
    fire->PointerDown();
    fireStep_ = 3;
  }
}

void Pilot::Throttle(bool up, bool down, bool brake) {
  input_.SetButton("ThrottleUp", up);
  input_.SetButton("ThrottleDown", down);
  input_.SetButton("Brake", brake);
}

}  // namespace contrail::autoplay
