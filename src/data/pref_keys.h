#pragma once
// Every key the game keeps in the preference store. Some spellings are odd but
// fixed: renaming a key forgets what players already have on their devices.
#include <string>

namespace contrail::pref_keys {

// Text: the saved game as JSON (levels, planes, skins).
inline constexpr char kGameState[] = "GameState_N";
// Int: 1 when sound is on; anything else keeps all audio paused.
inline constexpr char kIsSoundOn[] = "IsSoundOn";
// Int: index of the plane picked in the hangar.
inline constexpr char kSelectedTruck[] = "selectedTruck";
// Int: the highest level number the player has reached.
inline constexpr char kMaxPlayed[] = "MaxPlayed";
// Int: 1 once the flight-school tutorial has been flown.
inline constexpr char kTutorial[] = "Tutorial";
// Int: pitch direction of the stick, 1 (pull up to climb) or -1.
inline constexpr char kInvertControl[] = "InvertControl";
// Int: the level last chosen in the level menu.
inline constexpr char kLevelIndex[] = "levelindex";
// Int: 1 once the player has rated the game.
inline constexpr char kIsRated[] = "IsRated";
// Int: 1 once the current level's objective panel has been shown.
inline constexpr char kObjectiveState[] = "ObjectiveState";
// Int: control scheme (0 tilt, 1 buttons, 2 on-screen stick); read with kSteeringControlDefault.
inline constexpr char kSteeringControl[] = "streeingControl";
inline constexpr int kSteeringControlDefault = 2;
// Int: coins the player has collected.
inline constexpr char kTotalCoins[] = "TotalCoins";
// Int: 1 once the second plane category is unlocked.
inline constexpr char kUnlockCategory1[] = "UnlockCatagory1";
// Int: 1 once the third plane category is unlocked.
inline constexpr char kUnlockCategory2[] = "UnlockCatagory2";
// Int: the plane category shown in the hangar.
inline constexpr char kCategoryNo[] = "CatagoryNo";
// Int under kCompletedLevelPrefix + n (n from 0 to kCompletedLevelCount - 1, plain
// decimal): 1 once level n has been completed.
inline constexpr char kCompletedLevelPrefix[] = "completedLevelNo";
inline constexpr int kCompletedLevelCount = 12;
inline std::string CompletedLevelKey(int level) {
  return kCompletedLevelPrefix + std::to_string(level);
}
// Int: fresh promotion bundles downloaded, counted modulo 7; its presence
// marks that the weekly check has been set up.
inline constexpr char kDailyCounter[] = "DailyCounter";
// Int: the day of the month the promotion bundle was last downloaded, or 0.
inline constexpr char kWeeklyUpdate[] = "weeklyUpdate";
// Int: which promotion picture is shown next.
inline constexpr char kAdImageLoadSequence[] = "adImageLoadSequence";

}  // namespace contrail::pref_keys
