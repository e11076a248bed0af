// contrail: runs the headless commands (the autoplay, also what it does given
// no command and no display; the demo; scenarios) and hands those that open a
// window to contrail-window with the same arguments: installed in
// PREFIX/lib/games/contrail, off the command path, or in the build folder
// beside this program.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/commands.h"
#include "platform/storage/program_folder.h"

namespace {

std::filesystem::path WindowProgram(char** argv) {
  std::filesystem::path folder = contrail::ProgramFolder();
  if (folder.empty()) folder = std::filesystem::path(argv[0]).parent_path();
  const std::filesystem::path installed =
      folder / ".." / "lib" / "games" / "contrail" / "contrail-window";
  std::error_code ignored;
  if (std::filesystem::exists(installed, ignored)) return installed.lexically_normal();
  return folder / "contrail-window";
}

int StartWindowProgram(contrail::app::CommandLine&, char** argv) {
  const std::filesystem::path program = WindowProgram(argv);
  argv[0] = const_cast<char*>("contrail-window");
  execv(program.c_str(), argv);
  std::cerr << "error: cannot start " << program.string() << ": " << std::strerror(errno) << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  return contrail::app::RunProgram(argc, argv, StartWindowProgram);
}
