/*
 * Picks loading or storing by whether the key exists, and runs either as a sequence. Both do all
 * their work before their only co_await, so neither is split across frames.
 */
#include "data/game_data_handler.h"

#include "data/pref_keys.h"
#include "data/save_json.h"
#include "platform/core/log.h"
#include "platform/engine.h"

namespace contrail {

void GameDataHandler::OnCreate() {
  if (engine().prefs.HasKey(pref_keys::kGameState)) {
    StartSequence("LoadSave", LoadSave());
  } else {
    StartSequence("UpdateSave", UpdateSave());
  }
}

Sequence GameDataHandler::LoadSave() {
  SaveReadResult read = ReadSaveJson(engine().prefs.GetString(pref_keys::kGameState));
  if (!read.data) {
    log::Error("Cannot load the saved game: " + read.error);
  } else if (const std::string problem = CheckSaveInvariants(read.data->data); !problem.empty()) {
    log::Error("Cannot load the saved game: " + problem);
  } else {
    // Reached only when parsing and the invariant check both passed, so a bad save never replaces
    // part of the tree.
    gameData = std::move(*read.data);
  }
  co_await NextFrame();
}

Sequence GameDataHandler::UpdateSave() {
  PreferenceStore& prefs = engine().prefs;
  prefs.SetString(pref_keys::kGameState, WriteSaveJson(gameData));
  log::Info("Saved");
  prefs.Save();
  co_await NextFrame();
}

}  // namespace contrail
