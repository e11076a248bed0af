/*
 * Checks a web address, reports it and, in Launch mode, starts xdg-open on it as a child process.
 * Open collects finished children, checks, reports and spawns, in that order, so a refused address
 * reaches only the error log, in escaped form. The pids of started children stay in launched_
 * until ReapFinished finds them ended. One escaping loop serves both the log text and
 * PercentEncode, with a different rule for the bytes that stay.
 */
#include "platform/services/opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/log.h"

extern char** environ;

namespace contrail {
namespace {

bool IsVisibleAscii(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte > 0x20 && byte < 0x7f;
}

// Only `text` is folded, so `lowerCase` must already be in lower case. Just A to Z change,
// whatever the locale.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
  return std::ranges::equal(text, lowerCase, [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

// The host of an authority such as "user@example.org:8080" or "[::1]:80".
std::string_view HostOf(std::string_view authority) {
  if (const auto at = authority.rfind('@'); at != std::string_view::npos)
    authority.remove_prefix(at + 1);
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    return close == std::string_view::npos ? std::string_view() : authority.substr(1, close - 1);
  }
  return authority.substr(0, authority.find(':'));
}

bool IsOpenable(std::string_view address) {
  if (address.empty() || !std::ranges::all_of(address, IsVisibleAscii)) return false;
  const auto separator = address.find("://");
  if (separator == std::string_view::npos) return false;
  const std::string_view scheme = address.substr(0, separator);
  if (!EqualsIgnoringCase(scheme, "http") && !EqualsIgnoringCase(scheme, "https")) return false;
  const std::string_view rest = address.substr(separator + 3);
  return !HostOf(rest.substr(0, rest.find_first_of("/?#"))).empty();
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// `text` with every byte that `keep` refuses written as `prefix` and two hex `digits`.
std::string Escaped(std::string_view text, bool (*keep)(char), std::string_view prefix,
                    const char (&digits)[17]) {
  std::string out;
  for (const char c : text) {
    if (keep(c)) {
      out += c;
      continue;
    }
    // Unsigned, so that bytes from 0x80 up cannot give a negative index: 0xE9 picks digits 14 and
    // 9, "E9".
    const auto byte = static_cast<unsigned char>(c);
    out += prefix;
    out += digits[byte >> 4];
    out += digits[byte & 0xf];
  }
  return out;
}

// The address as it can go on one log line: bytes that are not visible
// ASCII (a newline, a space) are written as \xNN.
std::string Printable(std::string_view address) {
  return Escaped(address, IsVisibleAscii, "\\x", "0123456789abcdef");
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  return Escaped(text, IsUnreserved, "%", "0123456789ABCDEF");
}

AddressOpener::AddressOpener(Mode mode) : mode_(mode) {}

AddressOpener::~AddressOpener() { ReapFinished(); }

bool AddressOpener::Open(std::string_view address) {
  ReapFinished();
  if (!IsOpenable(address)) {
    log::Error("refusing to open address: " + Printable(address));
    return false;
  }
  log::Report("url", address);
  if (mode_ == Mode::Report) return true;

  // Spawned directly, never through a shell, with the address as its only argument.
  std::string program = "xdg-open";
  // A string_view need not end in a NUL and argv wants writable char pointers, hence the copy.
  std::string argument(address);
  char* const argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself. Success says that the child started, not that a
  // page opened.
  if (const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ)) {
    log::Error("cannot start xdg-open for " + argument + ": " + std::strerror(error));
    return false;
  }
  launched_.push_back(pid);
  return true;
}

void AddressOpener::ReapFinished() {
  // waitpid gives 0 while the child still runs. Its pid (now collected) or -1 (nothing to wait
  // for) both drop the entry.
  std::erase_if(launched_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace contrail
