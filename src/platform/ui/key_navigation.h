#pragma once
// Keys and a controller's buttons reach the on-screen controls as a pointer
// does:
//
//   panel.AddComponent<Panel>().defaultButton = ok;   // Return (pad A) presses OK
//   engineButton.AddComponent<ControlShortcut>().control = "Ignition";  // key I
//
// A press is a touch: the control's own pointer-down as the key goes down,
// its pointer-up (and a Button's click) as it comes up, so whatever waits on
// a control (a lesson, a panel, a mission) hears a key exactly as a finger.
//
// Fixed keys of the front panel (the shown panel with a pressable button
// that was shown last): "Return", "Keypad Enter" and "Pad A" press the
// focused button; "Down", "Tab" and "Pad Down" move the focus on, "Up" and
// "Pad Up" back. A panel's focus starts on its default button (its first
// pressable one when none is set) each time it is shown. "Left" and "Right"
// ("Pad Left", "Pad Right") press the panel's left and right buttons, where it
// has them (a carousel's turns).
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

class Button;
class PointerTarget;
class World;

class Panel : public Component {
 public:
  Ref<Button> defaultButton;
  Ref<Button> leftButton, rightButton;

  // The button Return presses now, or none.
  Button* Focused() const;
  // Moves the focus `step` pressable buttons on, wrapping.
  void MoveFocus(int step);

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  bool IsFront() const;
  Ref<Button> focused_;
  Ref<Button> pressing_;  // went down by a key, clicked when the key comes up
};

// The shown panel the keys work, or none.
Panel* FrontPanel(World& world);

// Makes the input's virtual control `control` press the PointerTarget on
// this object while it is shown: a key bound to the control holds it down.
class ControlShortcut : public Component {
 public:
  std::string control;
  // A control only a finger needs on screen (boost): in key play the front
  // end leaves it out, as it does the joystick and the virtual buttons.
  bool touchOnly = false;

  void OnFrame() override;
  void OnDisable() override;

 private:
  bool pressing_ = false;
};

}  // namespace contrail
