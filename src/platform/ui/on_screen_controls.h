#pragma once
// The touch layout's controls: virtual buttons that hold a virtual control of
// the input while a pointer is down on them, and the joystick that writes the
// stick axes. Hiding a control (deactivating its object) lets it go, so a
// hidden fire button stops firing and a hidden joystick centres the stick.
#include <glm/vec2.hpp>
#include <string>

#include "platform/ui/widgets.h"

namespace contrail {

class Input;

// Held while a pointer is down on it; the game reads it as the input's
// virtual control `button` ("FireBool" held, "ChaseBool" went down).
class VirtualButton : public PointerTarget {
 public:
  std::string button;

 protected:
  void OnHoldChanged() override;
};

// Axes follow the pointer while it is held and return to the centre when it
// lets go. Dragged, the knob travels `radius` pixels from `center` to full
// deflection and stops at the rim. While it is shown, the keys' and a
// controller's stick move the knob too: it is pressed as their stick leaves
// the centre and let go as it comes back, with move events between, so a
// lesson that waits on a drag hears them alike. The plane then flies by
// their stick, not by the knob.
class Joystick : public PointerTarget {
 public:
  glm::vec2 center{160, 160};  // pixels from the bottom-left corner
  float radius = 100;          // pixels
  Event onMove;                // each change of the axes while held; onPointerUp hears the release

  // Moves the knob, each axis clamped to -1..1, pressing it first when no
  // pointer is down yet.
  void Move(glm::vec2 axes);
  // The front end's pointer position, in pixels.
  void DragTo(glm::vec2 pixels);

  glm::vec2 axes() const { return axes_; }

  void OnFrame() override;

 protected:
  void OnHoldChanged() override;

 private:
  void Write(glm::vec2 axes);
  void Follow(glm::vec2 axes);
  glm::vec2 axes_{0, 0};
  bool followingDevice_ = false;  // held by the keys' or controller's stick, not a pointer
};

// Steers by where the pointer is, as a tilted device steers: the front end
// turns the pointer's place into the stick (as its mouse flight does) and
// hands it over while it is shown; hidden, it centres the stick.
class PointerStick : public Component {
 public:
  Event onMove;  // each change of the stick it writes

  // Each axis -1..1, as the input's stick.
  void Steer(glm::vec2 axes);
  void OnDisable() override;

 private:
  glm::vec2 axes_{0, 0};
};

}  // namespace contrail
