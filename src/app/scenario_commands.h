#pragma once
// The scenario commands (docs/scenario.md).
namespace contrail::scenario {

class Line;
class Session;

// Carries out one non-empty line; throws ScenarioError with the reason the
// run fails with.
void RunCommand(Session& session, const Line& line);

}  // namespace contrail::scenario
