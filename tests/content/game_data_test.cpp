/*
 * Checks how content::FindGameData picks a folder from an optional variable value and the
 * program's folder, using directories under a TempFolder. The variable is passed as an argument,
 * so the tests leave the process environment alone. A found folder comes with an empty error, a
 * failed lookup with an empty folder and a message.
 */
#include "content/game_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/storage/temp_folder.h"

namespace contrail::testing {
namespace {
namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(GameDataTest, FoundBesideTheProgramInstalledOrInTheBuildFolderOrWhereTheVariableSays) {
  TempFolder root("game-data-test");
  const fs::path installedProgram = root.path() / "usr" / "games";
  const fs::path installedWindow = root.path() / "usr" / "lib" / "games" / "contrail";
  const fs::path installedData = root.path() / "usr" / "share" / "games" / "contrail";
  const fs::path buildFolder = root.path() / "build";
  const fs::path elsewhere = root.path() / "elsewhere";
  // All candidates exist at once in each case, so a row proves which one is chosen, not merely
  // which one is there.
  for (const fs::path& folder :
       {installedProgram, installedWindow, installedData, buildFolder / "contrail-data", elsewhere})
    fs::create_directories(folder);

  struct Case {
    const char* what;
    std::optional<std::string> variable;
    fs::path program;
    fs::path found;
  };
  // From usr/games the shared data lies one level up and then down share/games/contrail; from
  // usr/lib/games/contrail it is three levels up.
  const Case cases[] = {
      {"installed", std::nullopt, installedProgram, installedData},
      {"the installed window", std::nullopt, installedWindow, installedData},
      {"build folder", std::nullopt, buildFolder, buildFolder / "contrail-data"},
      {"the variable over the installed folder", elsewhere.string(), installedProgram, elsewhere},
  };
  for (const Case& c : cases) {
    const content::GameDataLookup found = content::FindGameData(c.variable, c.program);
    EXPECT_EQ(found.folder, c.found) << c.what;
    EXPECT_EQ(found.error, "") << c.what;
  }
}

TEST(GameDataTest, AMissingFolderIsOneLineThatSaysWhereItLookedAndWhatToSet) {
  TempFolder root("game-data-test");
  // This test creates no folders, so both places derived from bin are absent and must be named in
  // the message.
  const content::GameDataLookup none = content::FindGameData(std::nullopt, root.path() / "bin");
  EXPECT_TRUE(none.folder.empty());
  EXPECT_THAT(none.error, HasSubstr((root.path() / "share/games/contrail").string()));
  EXPECT_THAT(none.error, HasSubstr((root.path() / "bin/contrail-data").string()));
  EXPECT_THAT(none.error, HasSubstr("CONTRAIL_ASSET_DIR"));
  EXPECT_EQ(none.error.find('\n'), std::string::npos);

  const std::string missing = (root.path() / "gone").string();
  const content::GameDataLookup named = content::FindGameData(missing, root.path());
  EXPECT_TRUE(named.folder.empty());
  // Compared in full, so listing the other places searched would fail here.
  EXPECT_EQ(named.error, "CONTRAIL_ASSET_DIR names no folder: " + missing);
}

}  // namespace
}  // namespace contrail::testing
