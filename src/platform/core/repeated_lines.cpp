#include "platform/core/repeated_lines.h"

#include <algorithm>
#include <utility>

namespace contrail {
namespace {

constexpr std::string_view kTimes = "\xc3\x97";  // "×" in UTF-8

}  // namespace

RepeatedLines::RepeatedLines(Write write, std::size_t longestCycle)
    : write_(std::move(write)), longestCycle_(std::max<std::size_t>(longestCycle, 1)) {}

RepeatedLines::~RepeatedLines() { Flush(); }

void RepeatedLines::Add(std::string_view line) {
  if (cycling_) {
    if (held_[next_].line == line) {
      ++held_[next_].count;
      next_ = (next_ + 1) % held_.size();
      return;
    }
    Flush();
  }
  const auto seen = std::find_if(held_.begin(), held_.end(),
                                 [line](const Held& held) { return held.line == line; });
  if (seen != held_.end()) {
    // The lines before the one seen again are not part of the cycle.
    WriteFront(static_cast<std::size_t>(seen - held_.begin()));
    held_.front().count = 2;
    cycling_ = true;
    next_ = 1 % held_.size();
    return;
  }
  if (held_.size() == longestCycle_) WriteFront(1);
  held_.push_back(Held{std::string(line), 1});
}

void RepeatedLines::Flush() {
  const long rounds = held_.empty() ? 0 : held_.back().count;
  if (rounds >= 2) {
    for (const Held& held : held_)
      write_(held.line + " (" + std::string(kTimes) + std::to_string(held.count) + ")");
  } else {
    // Not one full round again: the lines as they came, which a count would
    // put out of order.
    long total = 0;
    for (const Held& held : held_) total += held.count;
    for (long i = 0; i < total; ++i) write_(held_[static_cast<std::size_t>(i) % held_.size()].line);
  }
  held_.clear();
  cycling_ = false;
  next_ = 0;
}

void RepeatedLines::WriteFront(std::size_t lines) {
  for (std::size_t i = 0; i < lines; ++i) write_(held_[i].line);
  held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(lines));
}

}  // namespace contrail
