#pragma once
// The missions of the shipped levels, wired to the scene: the objective
// sequencer with its panel and buttons, and the convoy mission.
#include <string>
#include <vector>

#include "content/level_kit.h"

namespace contrail {
class Level3;
class LevelFlow;
}  // namespace contrail

namespace contrail::content {

struct Task {
  std::string text;    // typed into the objective panel
  SceneObject* group;  // its targets, then "Logic" (see CloseGroup)
};

// A LevelFlow on the level's root: the plane starts at `start` heading
// `yawDegrees`; "ObjectivePanel" with "TaskDetailText" and its "okeyObj"
// button; "ShowTaskDetail" reopens it. The groups are checked.
LevelFlow& AddLevelFlow(LevelContext& level, glm::vec3 start, float yawDegrees,
                        const std::vector<Task>& tasks);

// A Level3 with its three convoys (each closed with "WP") and their texts.
Level3& AddConvoyMission(LevelContext& level, glm::vec3 start,
                         const std::vector<SceneObject*>& convoys,
                         const std::vector<std::string>& texts);

}  // namespace contrail::content
