// The save's text: our writer against nlohmann-json doing the same work (the
// tree to a DOM to text) on the shipped initial save, and our reader, which
// is nlohmann-json's parser and our walk of its DOM into the tree: there is
// no other reader to set it beside.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "content/initial_save.h"
#include "data/save_json.h"

namespace contrail {
namespace {
using nlohmann::json;

json ToJson(const GameData& game) {
  json levels = json::array();
  for (const LevelModelT20& l : game.data.levelModel)
    levels.push_back({{"levelTitle", l.levelTitle},
                      {"levelDescription", l.levelDescription},
                      {"totalEnemies", l.totalEnemies},
                      {"maxInWaves", l.maxInWaves},
                      {"playerType", l.playerType},
                      {"locked", l.locked},
                      {"unlockNextOnSucces", l.unlockNextOnSucces},
                      {"imageLink", l.imageLink},
                      {"objective", l.objective}});
  json planes = json::array();
  for (const CharacterModelT20& p : game.data.characterModelT20)
    planes.push_back({{"health", p.health},
                      {"healthRecovery", p.healthRecovery},
                      {"stamina", p.stamina},
                      {"staminaRecovery", p.staminaRecovery}});
  json skins = json::array();
  for (const CharacterSkinT20Model& s : game.data.characterSkinT20) {
    json skin = json::object();
    skin["skinModel"] = json::array();
    for (std::size_t i = 0; i < s.skinModel.size(); ++i)
      skin["skinModel"].push_back(json::object());
    skins.push_back(std::move(skin));
  }
  return {{"data",
           {{"levelModel", levels}, {"characterModelT20", planes}, {"characterSkinT20", skins}}}};
}

void BM_SaveWrite(benchmark::State& state) {
  const GameData game = content::InitialSave();
  for (auto _ : state) benchmark::DoNotOptimize(WriteSaveJson(game));
}
BENCHMARK(BM_SaveWrite)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SaveWriteNlohmann(benchmark::State& state) {
  const GameData game = content::InitialSave();
  for (auto _ : state) benchmark::DoNotOptimize(ToJson(game).dump());
}
BENCHMARK(BM_SaveWriteNlohmann)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SaveRead(benchmark::State& state) {
  const std::string text = WriteSaveJson(content::InitialSave());
  for (auto _ : state) benchmark::DoNotOptimize(ReadSaveJson(text));
}
BENCHMARK(BM_SaveRead)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace contrail
