#include "platform/core/sequence.h"

#include <algorithm>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace contrail {

SequenceScheduler::~SequenceScheduler() { Clear(); }

SequenceRef SequenceScheduler::Start(Component& owner, std::string name, Sequence sequence) {
  const std::uint32_t slot = slots_.Acquire();
  Slot& s = slots_[slot];
  s.handle = std::exchange(sequence.handle_, {});
  s.owner = &owner;
  s.name = std::move(name);
  s.endRequested = false;
  s.handle.promise().scheduler = this;
  s.handle.promise().slot = slot;
  s.ownerSlots = &OwnedBy(owner);
  s.ownerSlots->push_back(slot);
  const SequenceRef ref{slot, s.generation};
  Resume(slot);
  return ref;
}

bool SequenceScheduler::IsRunning(SequenceRef ref) const {
  return ref.slot < slots_.size() && slots_[ref.slot].generation == ref.generation &&
         slots_[ref.slot].handle;
}

void SequenceScheduler::Stop(Component& owner, std::string_view name) {
  const auto it = owned_.find(&owner);
  if (it == owned_.end()) return;
  // A copy: ending a sequence takes it off the list.
  const std::vector<std::uint32_t> running = it->second;
  for (std::uint32_t slot : running)
    if (slots_[slot].name == name) End(slot);
}

void SequenceScheduler::StopAll(Component& owner) {
  // Runs for every component that leaves the hierarchy: most have no sequences.
  if (owned_.empty()) return;
  const auto it = owned_.find(&owner);
  if (it == owned_.end()) return;
  const std::vector<std::uint32_t> running = it->second;
  for (std::uint32_t slot : running) End(slot);
  // Found again: ending runs the destructors of a sequence's locals, which may
  // start sequences and grow the map. A sequence stopping itself ends only
  // after its step returns, and until then it still points at the entry.
  if (const auto left = owned_.find(&owner); left != owned_.end() && left->second.empty()) {
    if (lastOwner_ == &owner) lastOwner_ = nullptr;
    owned_.erase(left);
  }
}

void SequenceScheduler::Clear() {
  for (std::uint32_t slot = 0; slot < slots_.size(); ++slot)
    if (slots_[slot].handle) Finish(slot);
  waits_.clear();
  owned_.clear();
  lastOwner_ = nullptr;
}

std::vector<std::uint32_t>& SequenceScheduler::OwnedBy(const Component& owner) {
  // A component mostly starts its sequences one after another; remembering
  // the last owner's entry saves a lookup on each start.
  if (lastOwner_ != &owner) {
    lastOwned_ = &owned_[&owner];
    lastOwner_ = &owner;
  }
  return *lastOwned_;
}

void SequenceScheduler::Resume(std::uint32_t slot) {
  slots_[slot].running = true;
  slots_[slot].handle.resume();
  // The body may have started sequences and grown the slot table.
  Slot& s = slots_[slot];
  s.running = false;
  if (s.handle.done() || s.endRequested) Finish(slot);
}

void SequenceScheduler::End(std::uint32_t slot) {
  if (slots_[slot].running) {
    slots_[slot].endRequested = true;
    return;
  }
  Finish(slot);
}

void SequenceScheduler::Finish(std::uint32_t slot) {
  Slot& s = slots_[slot];
  const std::exception_ptr error = s.handle.promise().error;
  const std::string name = std::move(s.name);
  Component* owner = s.owner;
  Sequence::Handle handle = std::exchange(s.handle, {});
  ++s.generation;  // waits of this slot and references to it go stale
  s.owner = nullptr;
  std::erase(*std::exchange(s.ownerSlots, nullptr), slot);
  slots_.Release(slot);
  handle.destroy();
  if (error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      log::Error("sequence " + (name.empty() ? std::string("(unnamed)") : name) + " of " +
                 owner->object().name() + ": " + e.what());
    }
  }
}

void SequenceScheduler::AddWait(std::uint32_t slot, WaitKind kind, double until, SequenceRef target,
                                std::function<bool()> condition) {
  waits_.push_back(
      {slot, slots_[slot].generation, kind, clock_.frame, until, target, std::move(condition)});
}

void SequenceScheduler::WaitGame(std::uint32_t slot, double seconds) {
  AddWait(slot, WaitKind::GameTime, clock_.gameTime + std::max(seconds, 0.0));
}

void SequenceScheduler::WaitReal(std::uint32_t slot, double seconds) {
  AddWait(slot, WaitKind::RealTime, clock_.realTime + std::max(seconds, 0.0));
}

void SequenceScheduler::WaitFrame(std::uint32_t slot) { AddWait(slot, WaitKind::Frame); }

void SequenceScheduler::WaitCondition(std::uint32_t slot, std::function<bool()> condition) {
  AddWait(slot, WaitKind::Condition, 0, {}, std::move(condition));
}

void SequenceScheduler::WaitSequence(std::uint32_t slot, SequenceRef target) {
  AddWait(slot, WaitKind::Sequence, 0, target);
}

bool SequenceScheduler::IsDue(const Wait& wait) {
  switch (wait.kind) {
    case WaitKind::GameTime:
      return clock_.gameTime + Clock::kTolerance >= wait.until;
    case WaitKind::RealTime:
      return clock_.realTime + Clock::kTolerance >= wait.until;
    case WaitKind::Frame:
      return true;
    case WaitKind::Sequence:
      return !IsRunning(wait.target);
    case WaitKind::Condition:
      return wait.condition();
  }
  return true;
}

void SequenceScheduler::ResumeDue() {
  std::vector<Wait> due;
  due.swap(waits_);
  stillWaiting_.clear();
  for (Wait& wait : due) {
    const Slot& s = slots_[wait.slot];
    if (s.generation != wait.generation || !s.handle) continue;
    bool ready = false;
    if (wait.beganFrame < clock_.frame) {
      try {
        ready = IsDue(wait);
      } catch (const std::exception& e) {
        log::Error(std::string("sequence condition failed: ") + e.what());
        End(wait.slot);
        continue;
      }
    }
    if (ready) {
      Resume(wait.slot);
    } else {
      stillWaiting_.push_back(std::move(wait));
    }
  }
  // Waits begun while resuming come after those that were already waiting.
  for (Wait& wait : waits_) stillWaiting_.push_back(std::move(wait));
  waits_.swap(stillWaiting_);
  due.clear();
  stillWaiting_.swap(due);  // keep the capacity for the next frame
}

}  // namespace contrail
