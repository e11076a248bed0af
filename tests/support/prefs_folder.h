#pragma once
// A fresh folder for prefs.json, and the error lines logged meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/temp_folder.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace contrail::testing {

class PrefsFolderTest : public ::testing::Test {
 protected:
  // The copies of unreadable preference files the store moved aside.
  std::vector<std::string> CorruptCopies() const {
    std::vector<std::string> names;
    for (const std::string& name : Entries(folder_))
      if (name.starts_with("prefs.json.corrupt-")) names.push_back(name);
    return names;
  }

  TempFolder temp_{"contrail-prefs"};
  const std::filesystem::path folder_ = temp_.path();
  const std::filesystem::path file_ = folder_ / "prefs.json";
  LogCapture logged_;
};

}  // namespace contrail::testing
