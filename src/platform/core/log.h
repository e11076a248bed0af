#pragma once
// The game's log: plain lines on named channels. "log" and "error" are the
// log proper; engine services report their own events ("ad", "music",
// "sound", "audio", "url", "scene", "quit") through the same sink so that the
// scenario runner and the log file see one ordered stream.
#include <functional>
#include <string_view>

namespace contrail::log {

using Sink = std::function<void(std::string_view channel, std::string_view text)>;

void Info(std::string_view line);
void Error(std::string_view line);
void Report(std::string_view channel, std::string_view text);

// Replaces the sink and returns the previous one. The default sink writes
// "channel: text" lines to standard error.
Sink SetSink(Sink sink);

}  // namespace contrail::log
