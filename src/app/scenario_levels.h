#pragma once
// The scenario command `levels open N`: levels 0 to N open on the device, as
// a player who had flown them would have it.
namespace contrail::scenario {

class Line;
class Session;

void OpenLevels(Session& session, const Line& line);

}  // namespace contrail::scenario
