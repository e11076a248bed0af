// The save writer on arbitrary trees: any bytes in the texts, any floats. What
// it writes always reads back; a tree with valid texts and finite floats reads
// back equal, and every text written is a fixed point after one round.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "data/save_json.h"
#include "fuzz_support.h"

namespace {
using namespace contrail;

bool lossless = true;

std::string Text(FuzzedDataProvider& in) {
  std::string text = in.ConsumeRandomLengthString(64);
  try {
    (void)nlohmann::json(text).dump();
  } catch (const nlohmann::json::exception&) {
    lossless = false;  // invalid UTF-8 is written as U+FFFD
  }
  return text;
}

float Float(FuzzedDataProvider& in) {
  const float value = in.ConsumeFloatingPoint<float>();
  if (!std::isfinite(value)) lossless = false;  // written as 0
  return value;
}

GameData Tree(FuzzedDataProvider& in) {
  GameData game;
  DataModel& data = game.data;
  for (int i = in.ConsumeIntegralInRange(0, 6); i > 0; --i) {
    LevelModelT20 level;
    level.levelTitle = Text(in);
    level.levelDescription = Text(in);
    level.totalEnemies = in.ConsumeIntegral<std::int32_t>();
    level.maxInWaves = in.ConsumeIntegral<std::int32_t>();
    level.playerType = Text(in);
    level.locked = in.ConsumeBool();
    level.unlockNextOnSucces = in.ConsumeBool();
    level.imageLink = Text(in);
    level.objective = Text(in);
    data.levelModel.push_back(std::move(level));
  }
  for (int i = in.ConsumeIntegralInRange(0, 6); i > 0; --i) {
    CharacterModelT20 plane;
    plane.health = Float(in);
    plane.healthRecovery = Float(in);
    plane.stamina = Float(in);
    plane.staminaRecovery = Float(in);
    data.characterModelT20.push_back(plane);
  }
  for (int i = in.ConsumeIntegralInRange(0, 6); i > 0; --i)
    data.characterSkinT20.push_back({std::vector<CharacterModel>(in.ConsumeIntegralInRange(0, 5))});
  return game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  FuzzedDataProvider in(data, size);
  lossless = true;
  const GameData tree = Tree(in);
  const std::string written = WriteSaveJson(tree);
  const SaveReadResult read = ReadSaveJson(written);
  fuzz::Require(read.data.has_value(), "a written save reads back: " + read.error);
  if (lossless)
    fuzz::Require(*read.data == tree, "a tree of valid texts and finite floats reads back equal");
  fuzz::Require(WriteSaveJson(*read.data) == written || !lossless, "the text is a fixed point");
  fuzz::Require(
      WriteSaveJson(*ReadSaveJson(WriteSaveJson(*read.data)).data) == WriteSaveJson(*read.data),
      "after one round every text is a fixed point");
  return 0;
}
