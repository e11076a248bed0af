// contrail: runs the headless commands (the autoplay, also what it does given
// no command and no display; the demo; scenarios) and hands those that open a
// window to contrail-window, found beside it, with the same arguments.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "app/commands.h"

namespace {

int StartWindowProgram(contrail::app::CommandLine&, char** argv) {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) program = argv[0];
  program.replace_filename("contrail-window");
  argv[0] = const_cast<char*>("contrail-window");
  execv(program.c_str(), argv);
  std::cerr << "error: cannot start " << program.string() << ": " << std::strerror(errno) << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  return contrail::app::RunProgram(argc, argv, StartWindowProgram);
}
