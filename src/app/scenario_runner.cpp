#include "app/scenario_runner.h"

#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/scenario_commands.h"
#include "app/scenario_line.h"
#include "app/scenario_session.h"

namespace contrail {

int RunScenario(std::istream& in, std::ostream& out, const RunnerOptions& options) {
  std::unique_ptr<scenario::Session> session;
  try {
    session = std::make_unique<scenario::Session>(out, options);
  } catch (const std::exception& e) {
    out << "fail: cannot start the game: " << e.what() << '\n';
    return 1;
  }

  std::int64_t commands = 0;
  std::optional<std::string> failure;
  std::string raw;
  // A quit from the game ends the run as a success; later lines are not run.
  for (int lineNumber = 1; !session->quitRequested() && std::getline(in, raw); ++lineNumber) {
    const scenario::Line line(raw);
    if (line.empty()) continue;
    ++commands;
    try {
      scenario::RunCommand(*session, line);
    } catch (const std::exception& e) {
      failure = "line " + std::to_string(lineNumber) + ": " + e.what();
      break;
    }
    out.flush();
  }

  const std::int64_t frames = session->frames();
  // The program ends before the closing line, so its last reports come first.
  session.reset();
  if (failure) {
    out << "fail: " << *failure << '\n';
    return 1;
  }
  out << "ok: " << commands << " commands, " << frames << " frames\n";
  return 0;
}

}  // namespace contrail
