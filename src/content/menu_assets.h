#pragma once
// What the menus load by path: the low-poly models ("Models/Plane",
// "Models/Ring", from OBJ files), the planes' models ("Shop/Characters/<name>"),
// their skin textures ("Shop/CharacterTextures/<plane>/<skin>"), the level
// button template ("UI/Level/LevelTemplate"), the level pictures
// ("UI/LevelImages/<imageLink>"), the lock picture ("UI/Lock") and the
// target lock's sight ("UI/TargetLock", put on a locked target in flight).
#include <filesystem>

namespace contrail {
class Resources;
}

namespace contrail::content {

// Pictures are decoded from PNG files in `pictureFolder`, laid out like their
// paths ("Shop/CharacterTextures/0/1.png", "UI/LevelImages/canyon_run.png",
// "UI/Lock.png"). A missing or broken file is logged and left out; the game
// goes on without that picture.
void InstallMenuAssets(Resources& resources, const std::filesystem::path& pictureFolder);

// The picture files that ship with the game: the game data folder
// (content/game_data.h), empty when it is missing.
std::filesystem::path ShippedPictureFolder();

}  // namespace contrail::content
