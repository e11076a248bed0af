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
  // totalEnemies: every enemy of the level; maxInWaves: the most that are
  // up at once (the largest task).
  data.levelModel = {
      Level("Flight School",
            "Seven lessons over the training field: engine, stick, rings, chase, gun, a moving "
            "drone and a ground target.",
            "Finish all seven lessons", "flight_school", 5, 3),
      Level("Coastal Strike",
            "Blind the coast before the landing: radar on the cliffs, flak on the beach, boats "
            "running for the harbour.",
            "Destroy 2 radars, 3 flak guns and 2 patrol boats", "coastal_strike", 7, 3),
      Level("Canyon Run",
            "Slip up the canyon below the enemy's radar, through six rings, then deal with the "
            "bandits waiting at its mouth.",
            "Fly all 6 rings, then shoot down 2 bandits", "canyon_run", 2, 2),
      Level("Convoy Hunt",
            "Three supply convoys cross the desert one after the other. The last one has a "
            "fighter flying cover.",
            "Destroy 3 convoys: 8 trucks and their escort", "convoy_hunt", 9, 4),
      Level("Mountain Intercept",
            "Bombers are coming down the valley for the town. Half-full tanks, and their escort "
            "turns back for you.",
            "Stop 3 bombers before the town, then 3 escorts", "mountain_intercept", 6, 3),
      Level("Carrier Strike",
            "Over open sea: clear the carrier's air wing, lock onto the carrier and send it to "
            "the bottom.",
            "Shoot down 3 fighters, lock on and sink the carrier", "carrier_strike", 4, 3),
      Level("High Landing",
            "The passes are closed and the tank is nearly dry. Follow the rings down the valley "
            "to the emergency strip.",
            "Fly 6 rings and land on the valley strip", "high_landing", 0, 0),
      Level("Night Shuttle",
            "At night on the home airfield: taxi to the stands, board the passengers, then stop "
            "a saboteur.",
            "Board 2 stands of passengers, then destroy the saboteur's truck", "night_shuttle", 1,
            1),
      Level("Sky Fortress",
            "The last fight: three aces, then the armoured fortress and its escort, heading for "
            "the capital.",
            "Break 3 aces, then the fortress and its 2 escorts", "sky_fortress", 6, 3),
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
