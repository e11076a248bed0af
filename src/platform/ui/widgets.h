#pragma once
// Menu and HUD widgets as components. They hold what the desktop front end
// draws and the events it feeds back; nothing here draws.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/assets/color.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace contrail {

// Listeners bound by scene content: a button's click, a pointer going down.
class Event {
 public:
  void AddListener(std::function<void()> listener);
  // Calls the listeners as they were when the call began, in the order they
  // were added, so a listener may add or clear listeners safely.
  void Invoke() const;
  void Clear();
  std::size_t size() const { return listeners_.size(); }

 private:
  std::vector<std::function<void()>> listeners_;
};

enum class TextAlign { Center, Left };

class TextLabel : public Component {
 public:
  std::string text;
  Color color;
  // Logical pixels; 0 leaves the size to the front end. Text too long for its
  // rect is broken into lines where the rect has the height, else drawn smaller.
  float fontSize = 0;
  bool bold = false;
  TextAlign alignment = TextAlign::Center;
  // Its rect is as large as its text (see widget_layout.h), for a layout group to place.
  bool fitToContent = false;
};

// A screen's panel face: drawn in `color` behind its children, and taking
// the pointer so clicks stop there. `dimsBehind` darkens everything under it
// too, for a question asked over another screen.
class Backdrop : public Component {
 public:
  Color color{0.05f, 0.08f, 0.15f, 1.0f};
  bool dimsBehind = false;
};

class Image : public Component {
 public:
  // Kept as set, so gauges may overshoot (a boost bar at 1.7) and come back.
  float fillAmount = 1;
  std::shared_ptr<const Sprite> sprite;
  Color color;

  // The fill drawn: fillAmount within 0..1, and 0 when it is not a number.
  float DrawnFill() const;
};

class RawImage : public Component {
 public:
  std::shared_ptr<const Texture> texture;
  Color color;
};

// A widget a pointer can hold: the on-screen controls and held buttons. The
// front end (or the scenario runner's `down` and `up`) reaches them all alike.
// A press while held, or while it may not be pressed, is ignored; hidden while
// held, it lets go, so whatever it drives stops.
class PointerTarget : public Component {
 public:
  Event onPointerDown;
  Event onPointerUp;

  void PointerDown();
  void PointerUp();
  bool IsHeld() const { return held_; }

  void OnDisable() override { PointerUp(); }

 protected:
  virtual bool MayPress() const { return IsActiveAndEnabled(); }
  // Called as the hold begins or ends, before the listeners hear of it.
  virtual void OnHoldChanged() {}

 private:
  bool held_ = false;
};

class Button : public PointerTarget {
 public:
  bool interactable = true;
  Event onClick;

  bool IsPressable() const { return interactable && IsActiveAndEnabled(); }
  // A click from the front end; returns whether the button took it. Holding,
  // for buttons that act while held (fire, boost), is reported separately
  // through PointerDown and PointerUp.
  bool Press();

 protected:
  bool MayPress() const override { return IsPressable(); }
};

class Toggle : public Component {
 public:
  // Setting this directly changes the state without telling the listeners.
  bool isOn = false;
  std::vector<std::function<void(bool)>> onValueChanged;

  // Tells the listeners only when the state changes.
  void SetIsOn(bool on);
};

class ScrollBar : public Component {
 public:
  float value = 0;    // position, 0 at the start of the content
  float size = 0.2f;  // the handle's share of the track
};

// Root of a screen's widgets.
class Canvas : public Component {};

// Makes its object's widgets a marker of something in the 3D world: the front
// end draws them over the target's place on the screen, and not at all while
// the target is absent. The widget's own position is not used.
class WorldMarker : public Component {
 public:
  Ref<SceneObject> target;
  // An arrow toward the target, also at the screen's edge while it is out of
  // view; otherwise the widget as it is (a bar, a label), over the target
  // while it is in view and near.
  bool arrow = true;
};

}  // namespace contrail
