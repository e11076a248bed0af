#pragma once
// What a player's pointer does to widgets between frames, as a replay keeps
// it: the widget by name and its place among the active widgets of that name,
// and the call made. While a WidgetPresses is attached to the world and
// listening, each such call from outside the frame reaches its listener; the
// calls that one makes in turn (a click that hides a held button lets it go)
// and those the game makes during a frame are its own doing and are not told.
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <string>

namespace contrail {

class PointerTarget;
class World;

struct WidgetPress {
  enum class Kind : std::uint8_t { Down, Up, Click, Move, Drag };
  Kind kind = Kind::Click;
  std::string name;
  std::int64_t index = 0;  // among the active pointer targets of that name
  glm::vec2 at{0, 0};      // Move: the axes; Drag: the pointer's pixels
  bool operator==(const WidgetPress&) const = default;
};

class WidgetPresses {
 public:
  std::function<void(const WidgetPress&)> listener;
  // Off during the world's frame.
  bool listening = false;

  // Around each widget call that a pointer makes: tells the listener of the
  // outermost one.
  class Call {
   public:
    Call(PointerTarget& widget, WidgetPress::Kind kind, glm::vec2 at = {0, 0});
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    ~Call();

   private:
    WidgetPresses* presses_ = nullptr;
  };

 private:
  int depth_ = 0;
};

// Makes the recorded call on the widget it names; false when there is none.
bool Apply(World& world, const WidgetPress& press);

}  // namespace contrail
