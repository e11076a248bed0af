#pragma once
// What the player has picked (chapter, level, plane, skin) and the level
// progression, read from and written through the save owner. One manager runs
// the game from the splash screen on; managers met in later scenes defer to it.
#include <vector>

#include "data/save_data.h"
#include "platform/core/component.h"
#include "platform/core/sequence.h"
#include "platform/shared_instance.h"

namespace contrail {

class GameDataHandler;

class GameManagerT20 : public Component {
 public:
  // Right after the save owner has loaded, before menus read levels.
  static constexpr int kExecutionOrder = -90;

  // Picks of this session only: they start at the scene's values, never saved.
  int chapterNo = 0;
  int levelNo = 0;
  int selectedCharacter = 0;
  int selectedSkin = 0;

  static GameManagerT20* Instance() { return instance.Get(); }

  // The live record; changes to it are saved by the next write.
  LevelModelT20& GetLevel(int level);
  // Stores the record and saves the game before returning.
  void UpdateLevel(int index, LevelModelT20 level);
  int GetTotalLevelCount();
  // After a win: opens the level after `index` and saves, unless that level
  // does not lead on or is the last one.
  void UnlockNextLevel(int index);
  // Every level may be flown; locks only record progress.
  bool CheckLevelLocked(int no);

  CharacterModelT20& GetCharacterT20(int index);
  int GetALLCharacterT20Count();
  // Skins of the plane `selectedCharacter`.
  int GetAllSkinsCount();
  CharacterModel& GetCharacterSkinModel(int index);

  // Writes the save through the save owner and ends when the write has.
  Sequence UpdateData();

  // The manager in charge keeps running across scene loads.
  void OnCreate() override;

 private:
  static GameDataHandler& SaveOwner();
  static DataModel& Data();
  std::vector<CharacterModel>& SelectedPlaneSkins();

  static inline SharedInstance<GameManagerT20> instance;
};

}  // namespace contrail
