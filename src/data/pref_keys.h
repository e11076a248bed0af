#pragma once
// Every key the game keeps in the preference store. Some spellings are odd but
// fixed: renaming a key forgets what players already have on their devices.
#include <string>

namespace contrail::pref_keys {

// Text: the saved game as JSON (levels, planes, skins).
inline constexpr char kGameState[] = "GameState_N";
// Int: 1 when sound is on; anything else keeps all audio paused.
inline constexpr char kIsSoundOn[] = "IsSoundOn";
// Float: the music's volume, 0 (silent) to 1 (full, also when missing).
inline constexpr char kMusicVolume[] = "MusicVolume";
// Float: the volume of every other sound, 0 to 1 as kMusicVolume.
inline constexpr char kEffectsVolume[] = "EffectsVolume";
// Int: index of the plane chosen on the plane carousel.
inline constexpr char kSelectedTruck[] = "selectedTruck";
// Int: a count, how many levels the classic level menu opens: a completed
// level's index + 1, or 1 when the tutorial is completed.
inline constexpr char kMaxPlayed[] = "MaxPlayed";
// Int: 1 once the tutorial has been played (also set by the classic menu's
// Play); nothing reads it.
inline constexpr char kTutorial[] = "Tutorial";
// Int: 1 or -1, flipped by the pause panel's "Invert" button; no steering code
// reads it.
inline constexpr char kInvertControl[] = "InvertControl";
// Int: the level chosen in the classic level menu, or the next one after "Next";
// nothing reads it (play follows the selection manager's levelNo).
inline constexpr char kLevelIndex[] = "levelindex";
// Int: 1 once the rate button has been pressed; only its presence is read.
inline constexpr char kIsRated[] = "IsRated";
// Int: the target lock writes 2 when it locks a main target; nothing reads it.
inline constexpr char kObjectiveState[] = "ObjectiveState";
// Int: the control scheme the settings panel chose, read with
// kSteeringControlDefault: 0 tilt (the pointer's position flies), 1 on-screen
// pitch and roll buttons, 2 the on-screen joystick.
inline constexpr char kSteeringControl[] = "streeingControl";
inline constexpr int kSteeringControlDefault = 2;
// Int: the coin balance of the wallet.
inline constexpr char kTotalCoins[] = "TotalCoins";
// Int: stored only: the first-run defaults write 0 and nothing reads it.
inline constexpr char kUnlockCategory1[] = "UnlockCatagory1";
// Int: stored only, as kUnlockCategory1.
inline constexpr char kUnlockCategory2[] = "UnlockCatagory2";
// Int: stored only, as kUnlockCategory1.
inline constexpr char kCategoryNo[] = "CatagoryNo";
// Int under kCompletedLevelPrefix + n (n from 0 to kCompletedLevelCount - 1, plain
// decimal): stored only, as kUnlockCategory1; progress is kept in the save.
inline constexpr char kCompletedLevelPrefix[] = "completedLevelNo";
inline constexpr int kCompletedLevelCount = 12;
inline std::string CompletedLevelKey(int level) {
  return kCompletedLevelPrefix + std::to_string(level);
}
// Int: counts cross-promotion downloads: 0 at the first weekly check, then one
// more, modulo 7, at every fresh download; its presence marks that check as set up.
inline constexpr char kDailyCounter[] = "DailyCounter";
// Int: the day of the month of the last cross-promotion download, or 0.
inline constexpr char kWeeklyUpdate[] = "weeklyUpdate";
// Int: the index of the cross-promotion picture chosen last.
inline constexpr char kAdImageLoadSequence[] = "adImageLoadSequence";

}  // namespace contrail::pref_keys
