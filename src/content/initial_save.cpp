/*
 * Builds the starting save from the shipped level table plus fixed plane stats and skins. Level
 * records keep the table's order, which AddLevelRoots relies on to pair them by index.
 */
#include "content/initial_save.h"

#include <vector>

#include "content/levels.h"

namespace contrail::content {

GameData InitialSave() {
  GameData game;
  DataModel& data = game.data;
  for (const ShippedLevel* shipped : ShippedLevels()) {
    LevelModelT20& level = data.levelModel.emplace_back();
    level.levelTitle = shipped->title;
    level.levelDescription = shipped->description;
    level.objective = shipped->objective;
    level.imageLink = shipped->picture;
    level.totalEnemies = shipped->totalEnemies;
    level.maxInWaves = shipped->maxInWaves;
  }
  // front() and back() need at least one shipped level.
  data.levelModel.front().locked = false;
  // No level follows the last one, so there is nothing to unlock.
  data.levelModel.back().unlockNextOnSucces = false;

  // A light, quick-recovering trainer, an all-rounder and a heavy brawler.
  // Stats in field order: health, healthRecovery, stamina, staminaRecovery.
  data.characterModelT20 = {CharacterModelT20{{}, 0.45f, 0.6f, 0.8f, 0.7f},
                            CharacterModelT20{{}, 0.65f, 0.45f, 0.6f, 0.55f},
                            CharacterModelT20{{}, 0.9f, 0.3f, 0.4f, 0.35f}};
  // Sized from the plane list, so it must come after it: three planes get three skins each.
  data.characterSkinT20.assign(data.characterModelT20.size(),
                               CharacterSkinT20Model{std::vector<CharacterModel>(3)});
  return game;
}

}  // namespace contrail::content
