/*
 * Holds a map of text values seeded from a fixed list and lets callers read or replace them. Set
 * only overwrites an entry it finds and never inserts, so the names in Defaults stay the whole
 * set. Apply splits its text and hands both halves to Set, so both ways in refuse unknown names
 * alike.
 */
#include "platform/services/settings.h"

#include "platform/core/log.h"

namespace contrail {

// Placeholders: the operator points these at real servers and store pages.
// No content server: the cross-promotion stays off until one is set.
const std::vector<std::pair<std::string, std::string>>& Settings::Defaults() {
  // A vector keeps the written order, which the map would sort away. It is built on the first
  // call, so constructing a Settings needs no earlier setup.
  static const std::vector<std::pair<std::string, std::string>> defaults = {
      {"content_server", ""},
      {"app_id", "contrail"},
      {"rate_url", "https://store.contrail.invalid/app/contrail"},
      {"more_games_url", "https://store.contrail.invalid/publisher"},
      {"level_more_games_url", "https://store.contrail.invalid/publisher/games"},
      {"google_play_url", "https://play.google.com/store/apps/details?id="},
      {"amazon_store_url", "https://www.amazon.com/gp/product/"},
      {"store_type", "Google"},
      {"load_in_sequence", "true"},
      {"range_enemy", "drone"},
      {"range_enemies", "1"},
      {"range_skill", "0"},
      {"range_seed", "1"},
  };
  return defaults;
}

Settings::Settings() : values_(Defaults().begin(), Defaults().end()) {}

std::optional<std::string> Settings::Get(std::string_view name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool Settings::Set(std::string_view name, std::string value) {
  const auto it = values_.find(name);
  if (it == values_.end()) {
    log::Error("unknown setting " + std::string(name));
    return false;
  }
  it->second = std::move(value);
  return true;
}

bool Settings::Apply(std::string_view nameEqualsValue) {
  // The first '=' splits: "a=b=c" is name "a" with value "b=c". Spaces are not trimmed and count
  // as part of the name or value.
  const std::size_t equals = nameEqualsValue.find('=');
  if (equals == std::string_view::npos || equals == 0) {
    log::Error("malformed setting \"" + std::string(nameEqualsValue) + "\": expected NAME=VALUE");
    return false;
  }
  return Set(nameEqualsValue.substr(0, equals), std::string(nameEqualsValue.substr(equals + 1)));
}

}  // namespace contrail
