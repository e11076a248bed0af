#pragma once
// Every log line written while it lives, kept as "channel: text". The sink it
// replaced is put back when it goes, so captures nest and a test never leaves
// its sink behind for the next.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace contrail::testing {

class LogCapture {
 public:
  LogCapture()
      : previous_(log::SetSink([this](std::string_view channel, std::string_view text) {
          lines_.push_back(std::string(channel) + ": " + std::string(text));
        })) {}
  ~LogCapture() { log::SetSink(std::move(previous_)); }
  // The sink points at this object, so it stays where it was made.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }

  // The text of each line on `channel`, in order, without the channel.
  std::vector<std::string> Texts(std::string_view channel) const {
    const std::string prefix = std::string(channel) + ": ";
    std::vector<std::string> texts;
    for (const std::string& line : lines_)
      if (line.starts_with(prefix)) texts.push_back(line.substr(prefix.size()));
    return texts;
  }
  std::vector<std::string> errors() const { return Texts("error"); }

  bool HasErrorContaining(std::string_view part) const {
    const std::vector<std::string> all = errors();
    return std::any_of(all.begin(), all.end(), [&](const std::string& line) {
      return line.find(part) != std::string::npos;
    });
  }
  // How many times exactly `line` ("channel: text") was written.
  long Count(std::string_view line) const { return std::count(lines_.begin(), lines_.end(), line); }

  // Forgets what was captured so far; capturing goes on.
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  log::Sink previous_;
};

}  // namespace contrail::testing
