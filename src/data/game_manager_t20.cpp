#include "data/game_manager_t20.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "data/game_data_handler.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace contrail {
namespace {

// Menus only hand out indices inside the tables; anything else is a bug that
// must be reported rather than read past the end.
template <class T>
T& Entry(std::vector<T>& table, int index, const char* what) {
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
    throw std::out_of_range(std::string(what) + " " + std::to_string(index) +
                            " does not exist (there are " + std::to_string(table.size()) + ")");
  }
  return table[static_cast<std::size_t>(index)];
}

}  // namespace

void GameManagerT20::OnCreate() {
  if (GameManagerT20* inCharge = Instance()) world().MarkSurvivor(inCharge->object());
}

GameDataHandler& GameManagerT20::SaveOwner() {
  GameDataHandler* handler = GameDataHandler::Instance();
  if (!handler) throw std::logic_error("no save owner");
  return *handler;
}

DataModel& GameManagerT20::Data() { return SaveOwner().gameData.data; }

LevelModelT20& GameManagerT20::GetLevel(int level) {
  return Entry(Data().levelModel, level, "level");
}

void GameManagerT20::UpdateLevel(int index, LevelModelT20 level) {
  GetLevel(index) = std::move(level);
  StartSequence("UpdateData", UpdateData());
}

int GameManagerT20::GetTotalLevelCount() { return static_cast<int>(Data().levelModel.size()); }

void GameManagerT20::UnlockNextLevel(int index) {
  if (!GetLevel(index).unlockNextOnSucces) return;
  if (index + 1 >= GetTotalLevelCount()) return;  // the last level leads nowhere
  LevelModelT20 next = GetLevel(index + 1);
  next.locked = false;
  UpdateLevel(index + 1, std::move(next));
}

bool GameManagerT20::CheckLevelLocked(int) { return false; }

CharacterModelT20& GameManagerT20::GetCharacterT20(int index) {
  return Entry(Data().characterModelT20, index, "plane");
}

int GameManagerT20::GetALLCharacterT20Count() {
  return static_cast<int>(Data().characterModelT20.size());
}

std::vector<CharacterModel>& GameManagerT20::SelectedPlaneSkins() {
  return Entry(Data().characterSkinT20, selectedCharacter, "skin list of plane").skinModel;
}

int GameManagerT20::GetAllSkinsCount() { return static_cast<int>(SelectedPlaneSkins().size()); }

CharacterModel& GameManagerT20::GetCharacterSkinModel(int index) {
  return Entry(SelectedPlaneSkins(), index, "skin");
}

Sequence GameManagerT20::UpdateData() {
  // Run by this manager, so the write is not cut short if the save owner's
  // object leaves the hierarchy meanwhile.
  co_await WaitFor{StartSequence("UpdateSave", SaveOwner().UpdateSave())};
}

}  // namespace contrail
