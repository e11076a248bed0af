#pragma once
// The shipped levels, in level order. Each level's file holds all of it: its
// record (title, description, objective, picture, enemy counts) and its
// builder, which fills the level's root (given in the context) with terrain,
// mission, targets and texts. The one table, ShippedLevels, is read by both
// the first-run save and the gameplay scene.
#include <span>

#include "content/level_kit.h"

namespace contrail::content {

struct ShippedLevel {
  const char* title;
  const char* description;
  const char* objective;
  const char* picture;  // the level card's image, "UI/LevelImages/<picture>"
  int totalEnemies;     // every enemy of the level
  int maxInWaves;       // the most that are up at once (the largest task)
  void (*build)(LevelContext& level);
};

extern const ShippedLevel kFlightSchool;       // 0: the tutorial's seven lessons
extern const ShippedLevel kCoastalStrike;      // 1: ground targets over three tasks
extern const ShippedLevel kCanyonRun;          // 2: rings through a canyon, then bandits
extern const ShippedLevel kConvoyHunt;         // 3: three convoys in the desert
extern const ShippedLevel kMountainIntercept;  // 4: bombers heading for a valley town
extern const ShippedLevel kCarrierStrike;      // 5: lock on and sink the carrier
extern const ShippedLevel kHighLanding;        // 6: rings down to a mountain strip
extern const ShippedLevel kNightShuttle;       // 7: taxi, stop, board, at night
extern const ShippedLevel kSkyFortress;        // 8: the fortress and its escort

std::span<const ShippedLevel* const> ShippedLevels();

}  // namespace contrail::content
