#pragma once
// The shipped levels, one builder each, in level order. Each fills its root
// (given in the context) with terrain, mission, targets and texts.
#include "content/level_kit.h"

namespace contrail::content {

void BuildFlightSchool(LevelContext& level);       // 0: the tutorial's seven lessons
void BuildCoastalStrike(LevelContext& level);      // 1: ground targets over three tasks
void BuildCanyonRun(LevelContext& level);          // 2: rings through a canyon, then bandits
void BuildConvoyHunt(LevelContext& level);         // 3: three convoys in the desert
void BuildMountainIntercept(LevelContext& level);  // 4: bombers heading for a valley town
void BuildCarrierStrike(LevelContext& level);      // 5: lock on and sink the carrier
void BuildHighLanding(LevelContext& level);        // 6: rings down to a mountain strip
void BuildNightShuttle(LevelContext& level);       // 7: taxi, stop, board, at night
void BuildSkyFortress(LevelContext& level);        // 8: the fortress and its escort

}  // namespace contrail::content
