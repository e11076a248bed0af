#pragma once
// Player input as data: keys and virtual buttons by name, and the joystick.
// The front end (or the scenario runner) writes it before a frame; the game
// reads it during the frame; EndFrame, after the frame, clears the edges.
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace contrail {

class Input {
 public:
  void SetKey(std::string_view key, bool down) { keys_.Set(key, down); }
  // Held now / went down this frame / went up this frame.
  bool GetKey(std::string_view key) const { return keys_.Held(key); }
  bool GetKeyDown(std::string_view key) const { return keys_.WentDown(key); }
  bool GetKeyUp(std::string_view key) const { return keys_.WentUp(key); }

  // Virtual controls of the touch layout ("FireBool", "ChaseBool", ...).
  void SetButton(std::string_view button, bool down) { buttons_.Set(button, down); }
  bool GetButton(std::string_view button) const { return buttons_.Held(button); }
  bool GetButtonDown(std::string_view button) const { return buttons_.WentDown(button); }
  bool GetButtonUp(std::string_view button) const { return buttons_.WentUp(button); }

  // The stick of the keys or a controller. Each axis clamped to -1..1; a
  // value that is not a number counts as 0. Keys give all or nothing, so the
  // plane eases into what they ask (StickSource::Keys); a controller's stick
  // and a drag are taken as they are.
  enum class StickSource { Analog, Keys };
  void SetStick(float x, float y, StickSource source = StickSource::Analog);
  // The on-screen joystick while a pointer drags it: it wins over the keys'
  // and the controller's stick until it is let go.
  void SetTouchStick(glm::vec2 axes);
  void ReleaseTouchStick() { touchHeld_ = false; }

  // What the plane flies by: the dragged joystick, else the device stick.
  glm::vec2 stick() const { return touchHeld_ ? touchStick_ : stick_; }
  // The keys' or controller's stick alone, which the on-screen knob follows.
  glm::vec2 deviceStick() const { return stick_; }
  bool stickFromKeys() const { return !touchHeld_ && source_ == StickSource::Keys; }

  void EndFrame();

  // What the front end writes, as a replay keeps it: the switches not at
  // rest (held or with an edge), by name, and the device stick. The touch
  // stick is left out: only the on-screen joystick writes it, and a replay
  // makes the joystick's presses again.
  struct Switch {
    std::string name;
    bool held = false, wentDown = false, wentUp = false;
    bool operator==(const Switch&) const = default;
  };
  struct Snapshot {
    std::vector<Switch> keys, buttons;
    glm::vec2 stick{0, 0};
    StickSource source = StickSource::Analog;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Save() const;
  void Restore(const Snapshot& snapshot);

 private:
  class Switches {
   public:
    void Set(std::string_view name, bool down);
    bool Held(std::string_view name) const;
    bool WentDown(std::string_view name) const;
    bool WentUp(std::string_view name) const;
    void EndFrame();
    std::vector<Switch> Save() const;
    void Restore(const std::vector<Switch>& switches);

   private:
    struct State {
      bool held = false;
      bool wentDown = false;
      bool wentUp = false;
    };
    const State* Find(std::string_view name) const;
    std::map<std::string, State, std::less<>> states_;
  };

  Switches keys_;
  Switches buttons_;
  glm::vec2 stick_{0, 0};
  StickSource source_ = StickSource::Analog;
  glm::vec2 touchStick_{0, 0};
  bool touchHeld_ = false;
};

}  // namespace contrail
