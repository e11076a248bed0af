#pragma once
// The game in its window: the engine on the player's data folder with the
// game's content, its log in contrail.log there, the first scene booted.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frontend/desktop.h"

namespace contrail {

struct DesktopGameOptions {
  // The player's data folder when absent.
  std::optional<std::filesystem::path> dataFolder;
  std::vector<std::string> settings;  // "NAME=VALUE"
  // The scene to start in; build index 0 when absent.
  std::optional<std::string> scene;
  frontend::DesktopOptions window;
};

// The exit status: 0 on a normal end, 1 when the game cannot start.
int RunDesktopGame(const DesktopGameOptions& options);

}  // namespace contrail
