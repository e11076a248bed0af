/*
 * Hands each line and its channel to one sink shared by the whole program.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <utility>

namespace contrail::log {
namespace {

void WriteToStderr(std::string_view channel, std::string_view text) {
  // The views need not end in a null character, so the precision bounds what is printed.
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(channel.size()), channel.data(),
               static_cast<int>(text.size()), text.data());
}

Sink& CurrentSink() {
  static Sink sink = WriteToStderr;
  return sink;
}

}  // namespace

void Info(std::string_view line) { Report("log", line); }
void Error(std::string_view line) { Report("error", line); }

void Report(std::string_view channel, std::string_view text) {
  // With an empty sink set, lines are dropped instead of throwing bad_function_call.
  if (const Sink& sink = CurrentSink()) sink(channel, text);
}

Sink SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace contrail::log
