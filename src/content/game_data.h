#pragma once
// The files that ship with the game (models, pictures, the demo scenario),
// found relative to the program so that the build folder and an installed
// tree both work: PREFIX/share/games/contrail for a program installed in
// PREFIX/games or PREFIX/lib/games/contrail, else contrail-data beside it (the
// build folder's links to the source tree). $CONTRAIL_ASSET_DIR, when set,
// names the folder instead.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace contrail::content {

struct GameDataLookup {
  std::filesystem::path folder;  // empty when none was found
  std::string error;             // then the one line that says why
};

// The lookup itself: `overrideFolder` is $CONTRAIL_ASSET_DIR (absent when
// unset or empty), `programFolder` where the program is.
GameDataLookup FindGameData(std::optional<std::string_view> overrideFolder,
                            const std::filesystem::path& programFolder);

// The lookup for this process: the environment and the running program.
GameDataLookup FindGameData();

}  // namespace contrail::content
