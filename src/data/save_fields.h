#pragma once
// The save's field lists: one list per record drives the writer and both
// readers (save_json.cpp, save_json_read.cpp), so the stored names and member
// order cannot drift apart. Inside the save's text code only.
#include <cmath>
#include <concepts>
#include <limits>
#include <string_view>
#include <type_traits>

#include "data/save_data.h"

namespace contrail::save_fields {

template <class M, class Record>
concept RecordOf = std::same_as<std::remove_const_t<M>, Record>;

// Steps into a record's base without losing constness.
template <class Base, class M>
auto& AsBase(M& record) {
  return static_cast<std::conditional_t<std::is_const_v<M>, const Base&, Base&>>(record);
}

template <RecordOf<CharacterModel> M, class Visit>
void VisitFields(M&, Visit&&) {}

template <RecordOf<CharacterModelT20> M, class Visit>
void VisitFields(M& plane, Visit&& visit) {
  VisitFields(AsBase<CharacterModel>(plane), visit);
  visit("health", plane.health);
  visit("healthRecovery", plane.healthRecovery);
  visit("stamina", plane.stamina);
  visit("staminaRecovery", plane.staminaRecovery);
}

template <RecordOf<CharacterSkinT20Model> M, class Visit>
void VisitFields(M& skins, Visit&& visit) {
  visit("skinModel", skins.skinModel);
}

template <RecordOf<LevelModelT20> M, class Visit>
void VisitFields(M& level, Visit&& visit) {
  visit("levelTitle", level.levelTitle);
  visit("levelDescription", level.levelDescription);
  visit("totalEnemies", level.totalEnemies);
  visit("maxInWaves", level.maxInWaves);
  visit("playerType", level.playerType);
  visit("locked", level.locked);
  visit("unlockNextOnSucces", level.unlockNextOnSucces);
  visit("imageLink", level.imageLink);
  visit("objective", level.objective);
}

template <RecordOf<DataModel> M, class Visit>
void VisitFields(M& data, Visit&& visit) {
  visit("levelModel", data.levelModel);
  visit("characterModelT20", data.characterModelT20);
  visit("characterSkinT20", data.characterSkinT20);
}

template <RecordOf<GameData> M, class Visit>
void VisitFields(M& game, Visit&& visit) {
  visit("data", game.data);
}

template <class T>
concept SaveRecord = requires(T& record) {
  VisitFields(record, [](std::string_view, auto&) {});
};

// How a stored number becomes a float. Beyond the float range it saturates
// rather than becoming infinite, which could not be written back.
inline float NarrowToFloat(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return std::abs(value) > kLargest ? static_cast<float>(std::copysign(kLargest, value))
                                    : static_cast<float>(value);
}

}  // namespace contrail::save_fields
