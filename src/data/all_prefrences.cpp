/*
 * Gives missing preferences a starting value on the component's first frame, leaving existing ones
 * untouched.
 */
#include "data/all_prefrences.h"

#include <string>

#include "data/pref_keys.h"
#include "platform/engine.h"

namespace contrail {
namespace {

void Default(PreferenceStore& prefs, const std::string& key, int value) {
  // Tests for the key, not its value, so a stored 0 counts as the player's own setting.
  if (!prefs.HasKey(key)) prefs.SetInt(key, value);
}

}  // namespace

void AllPrefrences::OnFirstFrame() {
  PreferenceStore& prefs = engine().prefs;
  Default(prefs, pref_keys::kMaxPlayed, 0);
  Default(prefs, pref_keys::kTutorial, 0);
  Default(prefs, pref_keys::kInvertControl, 1);
  Default(prefs, pref_keys::kUnlockCategory1, 0);
  Default(prefs, pref_keys::kUnlockCategory2, 0);
  // Covers levels 0 to 11, one key each, such as "completedLevelNo0".
  for (int level = 0; level < pref_keys::kCompletedLevelCount; ++level)
    Default(prefs, pref_keys::CompletedLevelKey(level), 0);
  Default(prefs, pref_keys::kLevelIndex, 0);
  Default(prefs, pref_keys::kCategoryNo, 0);
}

}  // namespace contrail
