#pragma once
// A fresh folder of its own under the system's temporary folder, removed with
// everything in it when this goes. Every one has a new name, so runs side by
// side (a scenario's throwaway data folder, test cases in their own processes)
// never share one.
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace contrail {

class TempFolder {
 public:
  // `prefix` starts the folder's name, so a folder left behind by a crash
  // says who made it. Throws std::system_error when none can be made.
  explicit TempFolder(std::string_view prefix) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr)
      throw std::system_error(errno, std::generic_category(),
                              "cannot make a folder like " + pattern);
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace contrail
