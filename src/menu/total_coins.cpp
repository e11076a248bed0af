/*
 * Keeps the coin balance in the preference store, with totalCoins and the label as copies of it.
 * Each change writes the store first and then calls UpdateCoins, which reads the value back, so
 * the copies also show a clamped result.
 */
#include "menu/total_coins.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "data/pref_keys.h"
#include "platform/engine.h"

namespace contrail {
namespace {

// The balance moves by `change`, held at the ends of the stored int's range.
void Move(std::int64_t change) {
  PreferenceStore& prefs = engine().prefs;
  // Added in 64 bits so the sum cannot overflow before the clamp: 2147483647 plus 500 stays at
  // 2147483647.
  const std::int64_t moved = prefs.GetInt(pref_keys::kTotalCoins, 0) + change;
  prefs.SetInt(pref_keys::kTotalCoins,
               static_cast<int>(std::clamp<std::int64_t>(moved, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max())));
}

}  // namespace

void TotalCoins::OnFirstFrame() {
  PreferenceStore& prefs = engine().prefs;
  if (!prefs.HasKey(pref_keys::kTotalCoins)) prefs.SetInt(pref_keys::kTotalCoins, 0);
  Instance = *this;
  UpdateCoins();
}

void TotalCoins::UpdateCoins() {
  totalCoins = engine().prefs.GetInt(pref_keys::kTotalCoins, 0);
  coinsTxt->text = std::to_string(totalCoins);
}

void TotalCoins::AddCoins(int n) {
  Move(n);
  UpdateCoins();
}

void TotalCoins::deductCoins(int n) {
  // Widened before the minus sign, because the lowest int has no positive counterpart in its own
  // type.
  Move(-static_cast<std::int64_t>(n));
  UpdateCoins();
}

void TotalCoins::ClearCoins() {
  engine().prefs.DeleteKey(pref_keys::kTotalCoins);
  UpdateCoins();
}

}  // namespace contrail
