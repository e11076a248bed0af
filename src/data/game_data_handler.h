#pragma once
// Owner of the saved game: loads it from the preference store when the game
// starts, and writes it back whenever progress changes.
#include "data/save_data.h"
#include "platform/core/component.h"
#include "platform/core/sequence.h"
#include "platform/shared_instance.h"

namespace contrail {

class GameDataHandler : public Component {
 public:
  // Before anything else reads the levels or planes.
  static constexpr int kExecutionOrder = -100;

  // The scene's initial tree until a load replaces it.
  GameData gameData;

  static GameDataHandler* Instance() { return instance.Get(); }

  // Replaces gameData with the stored save when it reads back whole and
  // consistent; otherwise logs why and keeps both the tree and the stored text.
  Sequence LoadSave();
  // Replaces the stored save with gameData and saves the store.
  Sequence UpdateSave();

  // A device with a save loads it; a first start stores the initial tree.
  void OnCreate() override;

 private:
  static inline SharedInstance<GameDataHandler> instance;
};

}  // namespace contrail
