#pragma once
// The saved game of a fresh install: every level, plane and skin the game
// ships with, the tutorial open and the rest locked.
#include "data/save_data.h"

namespace contrail::content {

GameData InitialSave();

}  // namespace contrail::content
