#pragma once
// Where the running program's file is, so that it finds what is installed
// with it (its data, its companion program) wherever the whole tree was put.
#include <filesystem>

namespace contrail {

// The folder of the running executable (read from /proc/self/exe, so a
// symlink to the program does not count), or empty when the system does not
// say.
std::filesystem::path ProgramFolder();

}  // namespace contrail
