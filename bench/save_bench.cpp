// The save's text: our writer and reader against nlohmann-json doing the same
// work (the tree to a DOM to text, and back), on the shipped initial save.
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

GameData FromJson(const json& doc) {
  GameData game;
  const json& data = doc.at("data");
  for (const json& l : data.at("levelModel"))
    game.data.levelModel.push_back({l.at("levelTitle"), l.at("levelDescription"),
                                    l.at("totalEnemies"), l.at("maxInWaves"), l.at("playerType"),
                                    l.at("locked"), l.at("unlockNextOnSucces"), l.at("imageLink"),
                                    l.at("objective")});
  for (const json& p : data.at("characterModelT20")) {
    CharacterModelT20 plane;
    plane.health = p.at("health");
    plane.healthRecovery = p.at("healthRecovery");
    plane.stamina = p.at("stamina");
    plane.staminaRecovery = p.at("staminaRecovery");
    game.data.characterModelT20.push_back(plane);
  }
  for (const json& s : data.at("characterSkinT20"))
    game.data.characterSkinT20.push_back({std::vector<CharacterModel>(s.at("skinModel").size())});
  return game;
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

void BM_SaveReadNlohmann(benchmark::State& state) {
  const std::string text = WriteSaveJson(content::InitialSave());
  for (auto _ : state) benchmark::DoNotOptimize(FromJson(json::parse(text)));
}
BENCHMARK(BM_SaveReadNlohmann)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace contrail
