#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   Sequence LoadGame(std::string scene) {
//     world().clock.timeScale = 1;
//     co_await WaitSeconds(10);
//     world().LoadScene(scene);
//   }
//   ... StartSequence("LoadGame", LoadGame(levelName));
//
// Bodies refer only to `this` and to parameters taken by value; a condition is
// a member predicate (WaitUntil(this, &Foo::Ready)), never a capturing lambda,
// so nothing a suspended co_await expression built has to outlive it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/slot_pool.h"

namespace contrail {

class Component;
class SequenceScheduler;
struct Clock;

// Names one started sequence; stays valid (and answers "ended") after it ends.
struct SequenceRef {
  std::uint32_t slot = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t generation = 0;
};

class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    SequenceScheduler* scheduler = nullptr;
    std::uint32_t slot = 0;
    std::exception_ptr error;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class SequenceScheduler;
  explicit Sequence(Handle handle) : handle_(handle) {}
  Handle handle_;
};

class SequenceScheduler {
 public:
  explicit SequenceScheduler(const Clock& clock) : clock_(clock) {}
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;
  ~SequenceScheduler();

  SequenceRef Start(Component& owner, std::string name, Sequence sequence);
  bool IsRunning(SequenceRef ref) const;
  void Stop(Component& owner, std::string_view name);
  void StopAll(Component& owner);
  // Ends every sequence, without running anything more of them.
  void Clear();

  // Step 5 of the frame: resumes every wait that is due, in the order the
  // waits began; waits begun in this frame wait at least until the next.
  void ResumeDue();

  // Used by the awaiters below.
  void WaitGame(std::uint32_t slot, double seconds);
  void WaitReal(std::uint32_t slot, double seconds);
  void WaitFrame(std::uint32_t slot);
  void WaitCondition(std::uint32_t slot, std::function<bool()> condition);
  void WaitSequence(std::uint32_t slot, SequenceRef target);

 private:
  enum class WaitKind : std::uint8_t { GameTime, RealTime, Frame, Condition, Sequence };
  struct Slot {
    Sequence::Handle handle;
    Component* owner = nullptr;
    // The owner's entry in `owned_` (references into an unordered map stay
    // valid while it grows), so that ending a sequence needs no lookup.
    std::vector<std::uint32_t>* ownerSlots = nullptr;
    std::string name;
    std::uint32_t generation = 0;
    bool running = false;
    bool endRequested = false;
  };
  struct Wait {
    std::uint32_t slot;
    std::uint32_t generation;
    WaitKind kind;
    std::uint64_t beganFrame;
    double until = 0;
    SequenceRef target;
    std::function<bool()> condition;
  };

  std::vector<std::uint32_t>& OwnedBy(const Component& owner);
  void Resume(std::uint32_t slot);
  void End(std::uint32_t slot);
  void Finish(std::uint32_t slot);
  bool IsDue(const Wait& wait);
  // A wait of `slot`'s sequence as it stands now, begun this frame.
  void AddWait(std::uint32_t slot, WaitKind kind, double until = 0, SequenceRef target = {},
               std::function<bool()> condition = {});

  const Clock& clock_;
  SlotPool<Slot> slots_;
  // The running sequences of each owner. An entry stays while its owner is
  // active, so that the next sequence it starts reuses it; it goes when the
  // owner's sequences all end with it (deactivation, destruction).
  std::unordered_map<const Component*, std::vector<std::uint32_t>> owned_;
  const Component* lastOwner_ = nullptr;
  std::vector<std::uint32_t>* lastOwned_ = nullptr;
  std::vector<Wait> waits_;
  std::vector<Wait> stillWaiting_;
};

namespace detail {
inline SequenceScheduler& SchedulerOf(Sequence::Handle h) { return *h.promise().scheduler; }
}  // namespace detail

// Waits this many seconds of game time; 0 waits one frame, also at time scale 0.
struct WaitSeconds {
  // Spelt out, since clang 14 (the fuzz build) cannot make an aggregate from
  // parentheses.
  constexpr explicit WaitSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    detail::SchedulerOf(h).WaitGame(h.promise().slot, seconds);
  }
  void await_resume() const noexcept {}
};

// Waits this many seconds of real time, whatever the time scale.
struct WaitRealSeconds {
  constexpr explicit WaitRealSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    detail::SchedulerOf(h).WaitReal(h.promise().slot, seconds);
  }
  void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    detail::SchedulerOf(h).WaitFrame(h.promise().slot);
  }
  void await_resume() const noexcept {}
};

// Waits until a predicate of the owner holds: tested at once, then once a frame.
template <class T, class Predicate>
struct UntilAwaiter {
  T* target;
  Predicate predicate;
  bool await_ready() const { return (target->*predicate)(); }
  void await_suspend(Sequence::Handle h) const {
    detail::SchedulerOf(h).WaitCondition(h.promise().slot,
                                         [t = target, p = predicate] { return (t->*p)(); });
  }
  void await_resume() const noexcept {}
};

template <class T>
UntilAwaiter<T, bool (T::*)()> WaitUntil(T* target, bool (T::*predicate)()) {
  return {target, predicate};
}
template <class T>
UntilAwaiter<T, bool (T::*)() const> WaitUntil(T* target, bool (T::*predicate)() const) {
  return {target, predicate};
}

// Waits until another sequence ends (at once when it already has).
struct WaitFor {
  SequenceRef target;
  bool await_ready() const noexcept { return false; }
  // Returning false goes on at once, without a frame's wait.
  bool await_suspend(Sequence::Handle h) const {
    SequenceScheduler& scheduler = detail::SchedulerOf(h);
    if (!scheduler.IsRunning(target)) return false;
    scheduler.WaitSequence(h.promise().slot, target);
    return true;
  }
  void await_resume() const noexcept {}
};

}  // namespace contrail
