/*
 * Finds the game's data folder, or returns an empty path with a message. The overload without
 * arguments gathers the environment variable and the program's folder; the other decides.
 */
#include "content/game_data.h"

#include <cstdlib>
#include <system_error>

#include "platform/storage/program_folder.h"

namespace contrail::content {
namespace {

bool IsFolder(const std::filesystem::path& path) {
  // With an error code the query doesn't throw; a failure counts as no folder.
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored);
}

}  // namespace

GameDataLookup FindGameData(std::optional<std::string_view> overrideFolder,
                            const std::filesystem::path& programFolder) {
  if (overrideFolder) {
    const std::filesystem::path folder(*overrideFolder);
    // An override is final: a bad one never falls back to the usual places.
    if (IsFolder(folder)) return {folder, ""};
    return {{}, "CONTRAIL_ASSET_DIR names no folder: " + folder.string()};
  }
  // PREFIX/games/contrail, or the window's PREFIX/lib/games/contrail/contrail-window.
  const std::filesystem::path prefix =
      programFolder.filename() == "contrail" && programFolder.parent_path().filename() == "games"
          ? programFolder / ".." / ".." / ".."
          : programFolder / "..";
  // From /usr/games this gives /usr/share/games/contrail.
  const std::filesystem::path installed =
      (prefix / "share" / "games" / "contrail").lexically_normal();
  const std::filesystem::path buildTree = programFolder / "contrail-data";
  // The installed folder wins. An empty program folder is refused, as its paths would depend on
  // the working directory.
  for (const std::filesystem::path& folder : {installed, buildTree})
    if (!programFolder.empty() && IsFolder(folder)) return {folder, ""};
  return {{},
          "the game's data folder is missing (looked for " + installed.string() + " and " +
              buildTree.string() + "); CONTRAIL_ASSET_DIR can name it"};
}

GameDataLookup FindGameData() {
  const char* variable = std::getenv("CONTRAIL_ASSET_DIR");
  std::optional<std::string_view> overrideFolder;
  if (variable && *variable) overrideFolder = variable;
  return FindGameData(overrideFolder, ProgramFolder());
}

}  // namespace contrail::content
