#pragma once
// Runs the contrail program in a child process, as a player starts it, and
// measures it from the outside: wall time, the time until a line first
// appears on its standard output, and its peak resident memory.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace contrail::bench {

struct ChildRun {
  bool exitedZero = false;
  std::string output;
  double seconds = 0;                   // start to exit
  std::optional<double> secondsToMark;  // start to the first output holding `mark`
  double peakMiB = 0;
};

inline ChildRun RunContrail(const std::vector<std::string>& arguments,
                            const std::string& input = "", const std::string& mark = "") {
  ChildRun run;
  int out[2], in[2];
  if (pipe(out) != 0 || pipe(in) != 0) return run;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    dup2(in[0], STDIN_FILENO);
    close(out[0]);
    close(in[1]);
    std::vector<char*> argv{const_cast<char*>("contrail")};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(CONTRAIL_BINARY, argv.data());
    _exit(127);
  }
  close(out[1]);
  close(in[0]);
  // Small inputs only: they must fit the pipe before anything is read.
  if (!input.empty()) [[maybe_unused]]
    const ssize_t written = write(in[1], input.data(), input.size());
  close(in[1]);
  char buffer[65536];
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) {
    run.output.append(buffer, static_cast<std::size_t>(got));
    if (!mark.empty() && !run.secondsToMark && run.output.find(mark) != std::string::npos)
      run.secondsToMark =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.exitedZero = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return run;
}

}  // namespace contrail::bench
