/*
 * Builds one object per shipped level under a common "Levels" root and lets that level's own
 * builder fill it in. The position in the returned list is the level's index.
 */
#include <cstddef>
#include <string>

#include "content/gameplay_parts.h"
#include "content/initial_save.h"
#include "content/levels.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"

namespace contrail::content {

std::vector<Ref<SceneObject>> AddLevelRoots(World& world, const LevelPieces& pieces) {
  SceneObject& root = world.CreateObject("Levels");
  const std::vector<LevelModelT20> records = InitialSave().data.levelModel;
  std::vector<Ref<SceneObject>> levels;
  const auto shipped = ShippedLevels();
  // InitialSave makes its records from this same table, so record i and shipped[i] describe one
  // level.
  for (std::size_t i = 0; i < records.size() && i < shipped.size(); ++i) {
    SceneObject& level = world.CreateObject("Level" + std::to_string(i), &root);
    // The HUD and fuel gauge handles are dereferenced here, so both must be set by the caller.
    LevelContext context{world,
                         level,
                         static_cast<int>(i),
                         records[i],
                         pieces.planes,
                         *pieces.hud,
                         *pieces.fuelGauge,
                         pieces.mainCamera,
                         {}};
    shipped[i]->build(context);
    level.SetActive(false);
    levels.push_back(level);
  }
  return levels;
}

}  // namespace contrail::content
