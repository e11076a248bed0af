/*
 * Creates the level's menus on a canvas of their own and hands the level controller handles to
 * them. Each panel is built, filled with labels and buttons, then stored in the matching
 * controller field, so the controller must exist before this runs. Most buttons go through
 * AddDispatchButton with the controller as target; the two on the rating panel carry their own
 * callbacks. The two end-of-mission panels share one helper for their result labels.
 */
#include <utility>

#include "content/gameplay_parts.h"
#include "content/widgets.h"
#include "level/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/widgets.h"

namespace contrail::content {
namespace {

// A panel's three result labels: score, kills, time taken, each with a
// caption that says what its number is.
struct EndLabels {
  // Handles to the value labels only; the captions are not returned, as their text is fixed at
  // creation.
  Ref<TextLabel> score, kills, time;
};

// The three strings are object names, which differ between the two end panels, while the captions
// are the same for both.
EndLabels AddEndLabels(World& world, SceneObject& panel, const char* score, const char* kills,
                       const char* time) {
  // The value label starts empty and its caption becomes its child, so hiding or removing the
  // value takes the caption along.
  const auto result = [&](const char* name, const char* caption) -> TextLabel& {
    TextLabel& value = AddLabel(world, name, panel, "");
    AddLabel(world, "Caption", value.object(), caption).color = {0.7f, 0.78f, 0.9f, 1.0f};
    return value;
  };
  // Braced initialisers are evaluated left to right, so the labels are created in the order score,
  // kills, time; turning this into a function call would lose that guarantee.
  return {result(score, "Score"), result(kills, "Kills"), result(time, "Time")};
}

}  // namespace

void AddLevelPanels(World& world, GameManager& controller) {
  SceneObject& canvas = world.CreateObject("LevelCanvas");
  canvas.AddComponent<Canvas>();

  SceneObject& pause = AddPanel(world, "PauseMenu", &canvas, false);
  AddLabel(world, "Title", pause, "Paused");
  // The first of each pair names the button object, the second is the text on it:
  // "RestartFromPause" reads "Restart".
  for (const auto& [button, caption] :
       {std::pair{"Resume", "Resume"}, std::pair{"RestartFromPause", "Restart"},
        std::pair{"MainFromPause", "Main menu"}, std::pair{"Invert", "Invert controls"}})
    AddDispatchButton(world, button, pause, caption, controller);
  controller.PauseMenu = pause;

  SceneObject& fail = AddPanel(world, "gameoverMenu", &canvas, false);
  AddLabel(world, "Title", fail, "Mission failed");
  const EndLabels failed = AddEndLabels(world, fail, "failScore", "FailKills", "FailTimeTaken");
  controller.failScore = failed.score;
  controller.FailKills = failed.kills;
  controller.FailTimeTaken = failed.time;
  AddDispatchButton(world, "RestartFromFailed", fail, "Retry", controller);
  // The complete panel has a "Main" button too, so a search by this name must start from the
  // panel, not from the canvas.
  AddDispatchButton(world, "Main", fail, "Menu", controller);
  controller.gameoverMenu = fail;

  SceneObject& complete = AddPanel(world, "levelCompleteMenu", &canvas, false);
  AddLabel(world, "Title", complete, "Mission complete");
  const EndLabels done = AddEndLabels(world, complete, "Score", "Kills", "Timetaken");
  controller.Score = done.score;
  controller.Kills = done.kills;
  controller.Timetaken = done.time;
  AddDispatchButton(world, "Next", complete, "Next", controller);
  AddDispatchButton(world, "Main", complete, "Menu", controller);
  controller.levelCompleteMenu = complete;

  SceneObject& objective = AddPanel(world, "levelObjMenu", &canvas, false);
  AddLabel(world, "Title", objective, "Objective");
  AddDispatchButton(world, "StartLesson", objective, "Start", controller);
  controller.levelObjMenu = objective;

  SceneObject& tutorial = AddPanel(world, "TutorialDialogue", &canvas, false);
  AddLabel(world, "Title", tutorial, "Flight school complete");
  AddDispatchButton(world, "RestartFromTutorial", tutorial, "Again", controller);
  AddDispatchButton(world, "MainFromTutorial", tutorial, "Menu", controller);
  controller.TutorialDialogue = tutorial;

  SceneObject& rate = AddPanel(world, "rateUS", &canvas, false);
  AddLabel(world, "Title", rate, "Enjoying the flight? Rate us!");
  AddButton(world, "RateUS", rate, "Rate", Call(controller, &GameManager::RateUS));
  // Rating leaves the panel up; this closes it, and is what Return does: a
  // key pressed for the panel behind must not open a store page.
  rate.GetComponent<Panel>()->defaultButton =
      AddButton(world, "NotNow", rate, "Not now", [panel = Ref<SceneObject>(rate)] {
        // The callback holds a handle rather than a reference, so a click after the panel is gone
        // does nothing.
        if (SceneObject* live = panel.TryGet()) live->SetActive(false);
      });
  controller.rateUS = rate;
}

}  // namespace contrail::content
