#pragma once
// The flight range as a trial ground: the settings choose the opponents
// (range_enemy, range_enemies, range_skill, range_seed), and a referee logs
// each kill and the player's death.
#include <cstdint>
#include <string>

#include "platform/core/component.h"

namespace contrail {
class Settings;
}

namespace contrail::content {

struct RangeSettings {
  std::string enemy = "drone";  // "drone", "crossing" or "ai"
  int enemies = 1;
  float skill = 0.0f;  // 0..1, of AI planes
  std::uint32_t seed = 1;
};

// The range settings; a bad value is an error line and keeps its default.
RangeSettings ReadRangeSettings(const Settings& settings);

// Logs "range: K of N destroyed at T s" after each enemy's death, T in game
// seconds since the referee was created, and "range: player destroyed".
class RangeReferee : public Component {
 public:
  int enemies = 0;  // how many the range began with

  int destroyed() const { return destroyed_; }

  void OnCreate() override;
  // Starts the range's music.
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  double startedAt_ = 0;
  std::uint64_t hook_ = 0;
  int destroyed_ = 0;
};

}  // namespace contrail::content
