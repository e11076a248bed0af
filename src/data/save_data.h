#pragma once
// The saved game: levels, planes and the skins each plane can wear. Plain
// records; save_json.h turns them into the stored text and back. The field
// names are the stored member names, so renaming one breaks old saves.
// Comparison is field by field (floats by value, so -0 equals 0).
#include <cstdint>
#include <string>
#include <vector>

namespace contrail {

// Base record of planes, and the element of a plane's skin list.
struct CharacterModel {
  bool operator==(const CharacterModel&) const = default;
};

struct CharacterModelT20 : CharacterModel {
  float health = 0;
  float healthRecovery = 0;
  float stamina = 0;
  float staminaRecovery = 0;

  bool operator==(const CharacterModelT20&) const = default;
};

// The skins of the plane at the same index in DataModel::characterModelT20.
struct CharacterSkinT20Model {
  std::vector<CharacterModel> skinModel;

  bool operator==(const CharacterSkinT20Model&) const = default;
};

struct LevelModelT20 {
  std::string levelTitle = "Level";
  std::string levelDescription;
  int32_t totalEnemies = 0;
  int32_t maxInWaves = 0;
  std::string playerType = "Robot";
  bool locked = true;
  bool unlockNextOnSucces = true;
  std::string imageLink;
  std::string objective;

  bool operator==(const LevelModelT20&) const = default;
};

struct DataModel {
  std::vector<LevelModelT20> levelModel;
  std::vector<CharacterModelT20> characterModelT20;
  std::vector<CharacterSkinT20Model> characterSkinT20;

  bool operator==(const DataModel&) const = default;
};

struct GameData {
  DataModel data;

  bool operator==(const GameData&) const = default;
};

}  // namespace contrail
