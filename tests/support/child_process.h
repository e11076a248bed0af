#pragma once
// Runs a piece of a test in a child process, for what must not happen to the
// test runner itself: being killed, a mount namespace of its own, a signal
// left at its default. The child's verdict comes back as text: "" when it
// passed, otherwise what went wrong.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace contrail::testing {

// "" when `body` returned "" and the child ended normally; otherwise its
// report, or how it died.
inline std::string RunInChild(const std::function<std::string()>& body) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::string("pipe: ") + std::strerror(errno);
  const pid_t child = fork();
  if (child < 0) return std::string("fork: ") + std::strerror(errno);
  if (child == 0) {
    close(pipeEnds[0]);
    const std::string report = body();
    (void)!write(pipeEnds[1], report.data(), report.size());
    _exit(0);
  }
  close(pipeEnds[1]);
  std::string report;
  char buffer[512];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    report.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status))
    return report + "child killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
           strsignal(WTERMSIG(status)) + ")";
  return report;
}

// In a child: gives it mounts of its own (inside a new user namespace when it
// is not root), so that whatever it mounts goes when it ends and the machine
// never sees it. False when the system allows neither.
inline bool TakePrivateMounts() {
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  if (uid != 0) {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
  } else if (unshare(CLONE_NEWNS) != 0) {
    return false;
  }
  return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A fresh tmpfs of `bytes` on `folder`: a small disk that can fill up.
inline bool MountScratchDisk(const std::filesystem::path& folder, std::size_t bytes) {
  const std::string options = "size=" + std::to_string(bytes);
  return mount("contrail-test", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// The mount on `folder` from now on read-only, files and all.
inline bool RemountReadOnly(const std::filesystem::path& folder) {
  return mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

}  // namespace contrail::testing
