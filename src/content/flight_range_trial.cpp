/*
 * Reads the range's settings and keeps count of its kills. Each setting is judged by itself, so
 * one bad value is logged and leaves the others in force. The referee counts through a death hook
 * that holds a pointer to it, so the hook is added at creation and must be removed at destruction.
 */
#include "content/flight_range_trial.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "data/play_sound.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/damage.h"
#include "platform/services/settings.h"

namespace contrail::content {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars succeeds on a leading number and stops there, so "5x" is caught only by the check
  // of `end`.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void Refuse(std::string_view name, std::string_view value, std::string_view expected) {
  log::Error("bad setting " + std::string(name) + " \"" + std::string(value) + "\": expected " +
             std::string(expected));
}

}  // namespace

RangeSettings ReadRangeSettings(const Settings& settings) {
  RangeSettings range;
  const std::string enemy = settings.Get("range_enemy").value_or(range.enemy);
  if (enemy == "drone" || enemy == "crossing" || enemy == "ai")
    range.enemy = enemy;
  else
    Refuse("range_enemy", enemy, "drone, crossing or ai");

  const std::string count = settings.Get("range_enemies").value_or("1");
  if (const auto n = Parse<int>(count); n && *n >= 1 && *n <= 100)
    range.enemies = *n;
  else
    Refuse("range_enemies", count, "a whole number from 1 to 100");

  const std::string skill = settings.Get("range_skill").value_or("0");
  // from_chars also reads "nan", which fails both comparisons and is refused.
  if (const auto s = Parse<float>(skill); s && *s >= 0.0f && *s <= 1.0f)
    range.skill = *s;
  else
    Refuse("range_skill", skill, "a number from 0 to 1");

  const std::string seed = settings.Get("range_seed").value_or("1");
  // The type sets the bounds: a minus sign or a value above 4294967295 fails to parse.
  if (const auto s = Parse<std::uint32_t>(seed))
    range.seed = *s;
  else
    Refuse("range_seed", seed, "a whole number from 0 to 4294967295");
  return range;
}

void RangeReferee::OnFirstFrame() { play_sound::Music(&SoundManager::gameplaySound); }

void RangeReferee::OnCreate() {
  startedAt_ = world().clock.gameTime;
  hook_ = DamageManager::AddDeathHook(world(), [this](DamageManager& dying) {
    const std::string& tag = dying.object().tag();
    // Deaths under other tags are neither logged nor counted.
    if (tag == "Player") {
      log::Info("range: player destroyed");
    } else if (tag == "Enemy") {
      ++destroyed_;
      char seconds[32];
      // A referee created at 2.0 that sees a death at 14.34 logs "12.3".
      std::snprintf(seconds, sizeof seconds, "%.1f", world().clock.gameTime - startedAt_);
      log::Info("range: " + std::to_string(destroyed_) + " of " + std::to_string(enemies) +
                " destroyed at " + seconds + " s");
    }
  });
}

void RangeReferee::OnDestroy() { DamageManager::RemoveDeathHook(world(), hook_); }

}  // namespace contrail::content
