/*
 * Works through TaskParent by index. The index lives in current_, which TaskFlow advances and
 * CurrentTaskDone reads, so one wait condition serves every task. Each round stops the game clock
 * and relies on okeyObj to start it again; until then the pause after a task cannot run down
 * either.
 */
#include "missions/level_flow.h"

#include <string>

#include "combat/chase_enemy.h"
#include "level/flight_hud.h"
#include "level/game_manager.h"
#include "missions/plane_start.h"
#include "missions/task_group.h"
#include "missions/typewriter.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/widgets.h"

namespace contrail {

// When no plane is found the task flow still starts; only the placing and the assist setting are
// skipped.
void LevelFlow::OnFirstFrame() {
  plane = ChosenPlane(planes, object());
  if (plane) {
    PlaceAtStart(*plane, playerPos, true);
    if (auto* assist = plane->GetComponent<chaseEnemy>()) assist->checkAlt = true;
  }
  StartSequence("TaskFlow", TaskFlow());
  if (nitrousButton) nitrousButton->SetActive(true);
}

Sequence LevelFlow::TaskFlow() {
  for (current_ = 0;; ++current_) {
    // The loop's only exit. With 3 tasks, indices 0 to 2 are played and 3 completes the level; an
    // empty list completes it at once.
    if (static_cast<std::size_t>(current_) >= TaskParent.size()) {
      if (GameManager* controller = GameManager::Instance()) controller->LevelComplete();
      co_return;
    }
    const std::size_t task = static_cast<std::size_t>(current_);
    // A new text replaces one still being typed, rather than mixing with it.
    StopSequence("PrintText");
    // A task without a text of its own shows an empty one rather than reading past the end of
    // TaskString.
    StartSequence("PrintText",
                  PrintText(task < TaskString.size() ? TaskString[task] : "", TaskDetailText));
    world().clock.timeScale = 0;
    // Says which task the game now waits on, for testers and the log file.
    log::Info("objective " + std::to_string(current_ + 1) + " of " +
              std::to_string(TaskParent.size()));
    // An empty slot is not skipped: checkBool reports false for it, so the flow stays on that
    // task.
    if (TaskParent[task]) TaskParent[task]->SetActive(true);
    if (FlightHud* hud = FlightHud::Instance()) hud->Track(TaskParent[task].TryGet(), kMarker);
    co_await WaitUntil(this, &LevelFlow::CurrentTaskDone);
    co_await WaitSeconds{kPauseAfterTask};
  }
}

Sequence LevelFlow::PrintText(std::string str, Ref<TextLabel> text1) {
  // This is a plain function, so the panel comes on during the call itself, before the returned
  // sequence types anything.
  if (ObjectivePanel) ObjectivePanel->SetActive(true);
  return TypeText(std::move(str), std::move(text1));
}

bool LevelFlow::checkBool(int Index) const {
  // The sign is tested before the cast, since -1 would turn into a huge index.
  if (Index < 0 || static_cast<std::size_t>(Index) >= TaskParent.size()) return false;
  return FirstChildIs(TaskParent[static_cast<std::size_t>(Index)], kMarker);
}

void LevelFlow::okeyObj() {
  if (ObjectivePanel) ObjectivePanel->SetActive(false);
  world().clock.timeScale = 1;
}

void LevelFlow::okeyObj2() { okeyObj(); }

// The argument is unused: the panel reappears with whatever text its label holds, and the clock
// stops until an OK button is pressed.
void LevelFlow::ShowTaskDetail(int /*num*/) {
  if (ObjectivePanel) ObjectivePanel->SetActive(true);
  world().clock.timeScale = 0;
}

}  // namespace contrail
