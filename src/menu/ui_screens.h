#pragma once
// The screens of the menu scene. Stored as plain numbers in scenes, so the
// values are fixed; 6 is unused.
#include <cstdint>

namespace contrail {

enum class UIScreens : std::int32_t {
  MAIN_MENU = 0,
  LEVEL_SELECTION = 1,
  CHAPTER_SELECTION = 2,
  CharacterSelection = 3,
  SKINSELECTION = 4,
  GUN_SELECTION = 5,
  LOADING = 7,
  EXIT = 8,
};

}  // namespace contrail
