#pragma once
// Records kept in a vector and addressed by index, with freed places reused:
//
//   std::uint32_t slot = pool.Acquire();   // a freed place, else a new one
//   pool[slot].owner = &component;
//   pool.Release(slot);                    // the record stays, ready for reuse
//
// Indexes stay valid while the pool grows, so outside code (Bullet objects,
// coroutine promises) can point back at a record by its index. A released
// record keeps its old contents until it is reused: each user marks its
// records free and counts a generation, so a stale index is recognised.
#include <cstdint>
#include <vector>

namespace contrail {

template <class Record>
class SlotPool {
 public:
  std::uint32_t Acquire() {
    if (free_.empty()) {
      records_.emplace_back();
      return static_cast<std::uint32_t>(records_.size() - 1);
    }
    const std::uint32_t slot = free_.back();
    free_.pop_back();
    return slot;
  }
  void Release(std::uint32_t slot) { free_.push_back(slot); }

  Record& operator[](std::uint32_t slot) { return records_[slot]; }
  const Record& operator[](std::uint32_t slot) const { return records_[slot]; }
  // Every place, free ones included.
  std::uint32_t size() const { return static_cast<std::uint32_t>(records_.size()); }
  auto begin() { return records_.begin(); }
  auto end() { return records_.end(); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

 private:
  std::vector<Record> records_;
  std::vector<std::uint32_t> free_;
};

}  // namespace contrail
