#include "app/scenario_runner.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/scenario_commands.h"
#include "app/scenario_line.h"
#include "app/scenario_session.h"
#include "platform/storage/data_folder.h"

namespace contrail {

int RunScenario(std::istream& in, std::ostream& out, const RunnerOptions& options) {
  const std::uint64_t failedSavesBefore = FailedSaves();
  std::unique_ptr<scenario::Session> session;
  try {
    session = std::make_unique<scenario::Session>(out, options);
  } catch (const std::exception& e) {
    out << "fail: cannot start the game: " << e.what() << std::endl;
    return 1;
  }

  std::int64_t commands = 0;
  std::optional<std::string> failure;
  std::string raw;
  // A quit from the game ends the run as a success; later lines are not run.
  // 64 bits: a script may well have more than 2^31 lines.
  for (std::int64_t lineNumber = 1; !session->quitRequested() && std::getline(in, raw);
       ++lineNumber) {
    const scenario::Line line(raw);
    if (line.empty()) continue;
    ++commands;
    try {
      scenario::RunCommand(*session, line);
    } catch (const std::exception& e) {
      failure = scenario::AtLine(lineNumber, e.what());
      break;
    }
  }

  const std::int64_t frames = session->frames();
  // The program ends before the closing line, so its last reports come first.
  session.reset();
  // A run whose progress was not kept did not do what it was asked.
  const std::uint64_t failedSaves = FailedSaves() - failedSavesBefore;
  if (!failure && failedSaves > 0)
    failure = std::to_string(failedSaves) + (failedSaves == 1 ? " save" : " saves") +
              " failed (see the error lines)";
  if (failure) {
    out << "fail: " << *failure << std::endl;
    return 1;
  }
  out << "ok: " << commands << " commands, " << frames << " frames" << std::endl;
  return 0;
}

}  // namespace contrail
