#include "app/scenario_levels.h"

#include <string>
#include <utility>

#include "app/scenario_line.h"
#include "app/scenario_session.h"
#include "content/initial_save.h"
#include "data/game_data_handler.h"
#include "data/pref_keys.h"
#include "data/save_json.h"
#include "platform/engine.h"

namespace contrail::scenario {

// Through the game's own save: the running game's tree when it has one (it
// writes that back), else the device's stored save, else the first-run one.
void OpenLevels(Session& session, const Line& line) {
  if (line.word(1) != "open") FailUsage("levels open N");
  const int last = ParseInt(line.word(2));
  PreferenceStore& prefs = session.engine().prefs;
  GameDataHandler* running = GameDataHandler::Instance();
  GameData save = content::InitialSave();
  if (running) {
    save = running->gameData;
  } else if (prefs.HasKey(pref_keys::kGameState)) {
    SaveReadResult stored = ReadSaveJson(prefs.GetString(pref_keys::kGameState));
    if (!stored.data) throw ScenarioError("the device's save does not read back: " + stored.error);
    save = std::move(*stored.data);
  }
  auto& levels = save.data.levelModel;
  if (last < 0 || static_cast<std::size_t>(last) >= levels.size())
    throw ScenarioError("no level " + line.word(2) + " (0 to " +
                        std::to_string(levels.size() - 1) + ")");
  for (int i = 0; i <= last; ++i) levels[static_cast<std::size_t>(i)].locked = false;
  if (running) running->gameData = save;
  prefs.SetString(pref_keys::kGameState, WriteSaveJson(save));
}

}  // namespace contrail::scenario
