/*
 * Finds the running executable's folder through its /proc link; a failed read gives an empty path.
 */
#include "platform/storage/program_folder.h"

#include <system_error>

namespace contrail {

std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace contrail
