/*
 * Attaches a mission component to a level's root object and wires it to the scene. Both builders
 * work in the same order: check the target groups, add the component, place the player's start
 * marker, then connect the objective panel and its OK button. The groups stay owned by the scene;
 * the missions only refer to them.
 */
#include "content/mission_setup.h"

#include "content/widgets.h"
#include "missions/level3.h"
#include "missions/level_flow.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/widgets.h"

namespace contrail::content {

LevelFlow& AddLevelFlow(LevelContext& level, glm::vec3 start, float yawDegrees,
                        const std::vector<Task>& tasks) {
  // Refused content stops here, before there is a mission to run it.
  for (const Task& task : tasks) RequireMarkedGroup(*task.group, LevelFlow::kMarker);
  LevelFlow& flow = level.level.AddComponent<LevelFlow>();
  flow.planes = level.planes;
  // The marker carries both the start position and the heading.
  flow.playerPos = AddMarker(level, level.level, "playerPos", start, yawDegrees);
  flow.nitrousButton = level.hud.Find("nitrousButton");

  const MissionPanel panel = AddMissionPanel(level, "ObjectivePanel", "TaskDetailText", "okeyObj");
  flow.ObjectivePanel = panel.panel;
  flow.TaskDetailText = panel.text;
  panel.ok->onClick.AddListener(Call(flow, &LevelFlow::okeyObj));
  // The click is bound with the argument 0, and the shortcut lets the "Objective" control work the
  // same button.
  AddButton(level.world, "ShowTaskDetail", MissionCanvas(level), "Objective",
            Call(flow, &LevelFlow::ShowTaskDetail, 0))
      .object()
      .AddComponent<ControlShortcut>()
      .control = "Objective";

  // Both lists grow together, so the text at index i belongs to the group at index i.
  for (const Task& task : tasks) {
    flow.TaskParent.push_back(task.group);
    flow.TaskString.push_back(task.text);
  }
  return flow;
}

Level3& AddConvoyMission(LevelContext& level, glm::vec3 start,
                         const std::vector<SceneObject*>& convoys,
                         const std::vector<std::string>& texts) {
  // Each pointer is dereferenced here, so none may be null.
  for (SceneObject* convoy : convoys) RequireMarkedGroup(*convoy, Level3::kMarker);
  Level3& mission = level.level.AddComponent<Level3>();
  mission.playerPos = AddMarker(level, level.level, "playerPos", start);
  // Exactly the first three entries are used, in order; with fewer than three, at() throws.
  mission.Convoy1 = convoys.at(0);
  mission.Convoy2 = convoys.at(1);
  mission.Convoy3 = convoys.at(2);
  mission.ObjString = texts;
  const MissionPanel panel = AddMissionPanel(level, "ObjectivePanel", "ObjText", "okeyObj");
  mission.ObjectivePanel = panel.panel;
  mission.ObjText = panel.text;
  panel.ok->onClick.AddListener(Call(mission, &Level3::okeyObj));
  return mission;
}

}  // namespace contrail::content
