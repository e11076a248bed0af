#pragma once
// `show pose NAME [K]`: where a thing is and how it flies, so a scenario can
// react to what it sees (pull up when low, level the wings).
namespace contrail::scenario {

class Line;
class Session;

void ShowPose(Session& session, const Line& line);

}  // namespace contrail::scenario
