#include "content/initial_save.h"

#include <string>
#include <utility>
#include <vector>

namespace contrail::content {
namespace {

LevelModelT20 Level(std::string title, std::string description, std::string objective,
                    std::string image, int totalEnemies, int maxInWaves) {
  LevelModelT20 level;
  level.levelTitle = std::move(title);
  level.levelDescription = std::move(description);
  level.objective = std::move(objective);
  level.imageLink = std::move(image);
  level.totalEnemies = totalEnemies;
  level.maxInWaves = maxInWaves;
  return level;
}

}  // namespace

GameData InitialSave() {
  GameData game;
  DataModel& data = game.data;
  data.levelModel = {
      Level("Flight School",
            "Learn to climb, bank and fire over the training range before the real thing.",
            "Shoot down 3 training drones", "flight_school", 3, 1),
      Level("Coastal Patrol",
            "Enemy scouts have been sighted off the coast. Sweep the shoreline and send them home.",
            "Shoot down 6 scout planes", "coastal_patrol", 6, 2),
      Level("Ring Run", "Race the canyon's ring markers while bandits dive in to cut you off.",
            "Fly the canyon and shoot down 8 bandits", "ring_run", 8, 3),
      Level("Convoy Hunt",
            "A supply convoy is crossing the desert under fighter cover. Break the escort.",
            "Destroy the 10 escort fighters", "convoy_hunt", 10, 3),
      Level("Storm Front",
            "A thunderstorm rolls in and the enemy hides in the clouds. Trust your radar.",
            "Shoot down 12 fighters inside the storm", "storm_front", 12, 4),
      Level("Carrier Strike",
            "The enemy carrier is launching its whole air wing. Meet them over open sea.",
            "Shoot down 14 carrier fighters", "carrier_strike", 14, 4),
      Level("Mountain Pass",
            "Bombers are slipping through the valleys. Hold the pass and keep them low.",
            "Stop all 16 bombers and their escort", "mountain_pass", 16, 5),
      Level("Night Raid",
            "A raid is heading for the home airfield in the dark. Intercept it before dawn.",
            "Shoot down 18 raiders before they reach the airfield", "night_raid", 18, 5),
      Level("Sky Fortress",
            "The enemy's flying fortress leads its last squadrons into the sky. End it here.",
            "Shoot down the fortress and 24 defenders", "sky_fortress", 24, 6),
  };
  data.levelModel.front().locked = false;
  data.levelModel.back().unlockNextOnSucces = false;

  // A light, quick-recovering trainer, an all-rounder and a heavy brawler.
  // Stats in field order: health, healthRecovery, stamina, staminaRecovery.
  data.characterModelT20 = {CharacterModelT20{{}, 0.45f, 0.6f, 0.8f, 0.7f},
                            CharacterModelT20{{}, 0.65f, 0.45f, 0.6f, 0.55f},
                            CharacterModelT20{{}, 0.9f, 0.3f, 0.4f, 0.35f}};
  data.characterSkinT20.assign(data.characterModelT20.size(),
                               CharacterSkinT20Model{std::vector<CharacterModel>(3)});
  return game;
}

}  // namespace contrail::content
