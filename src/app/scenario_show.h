#pragma once
// `show ...`: answers about the running game, printed as output lines.
#include <string_view>

namespace contrail::scenario {

inline constexpr std::string_view kShowUsage =
    "show prefs|text|fill|picture|active|pose|rect|scene|time|tree|datadir";

class Line;
class Session;

void Show(Session& session, const Line& line);

}  // namespace contrail::scenario
