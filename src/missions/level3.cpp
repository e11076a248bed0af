/*
 * Runs three convoys in a fixed order. TaskFlow switches a convoy on and then waits on its done
 * flag in TaskBool; OnFrame is what sets those flags, by looking for the marker as the convoy's
 * first child. After the third flag the level controller is told that the level is complete.
 */
#include "missions/level3.h"

#include <algorithm>
#include <cstddef>
#include <string>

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
namespace {

// Switching a convoy on and pointing the HUD at it go together, so the HUD moves on to the new
// convoy at each step.
void Activate(const Ref<SceneObject>& convoy) {
  if (convoy) convoy->SetActive(true);
  if (FlightHud* hud = FlightHud::Instance()) hud->Track(convoy.TryGet(), Level3::kMarker);
}

}  // namespace

void Level3::OnFirstFrame() {
  if (GameManager* controller = GameManager::Instance()) plane = controller->PlayerBus;
  // Clears the flags and guarantees indices 1 to 3 before the sequence or OnFrame reads them: a
  // list of 2 becomes 4 long, one of 6 stays 6.
  TaskBool.assign(std::max<std::size_t>(TaskBool.size(), kConvoys + 1), false);
  if (plane) PlaceAtStart(*plane, playerPos, false);
  StartSequence("TaskFlow", TaskFlow());
}

void Level3::OnFrame() {
  for (int k = 1; k <= kConvoys; ++k) {
    // The flag is tested first, so a finished convoy is logged once. An absent convoy does not
    // count as done, and TaskFlow stays at its wait.
    if (TaskBool[k] || !FirstChildIs(Convoy(k), kMarker)) continue;
    log::Info("Task" + std::to_string(k) + " Completed");
    TaskBool[k] = true;
  }
}

Sequence Level3::TaskFlow() {
  ShowObj(0);
  Activate(Convoy1);
  co_await WaitUntil(this, &Level3::Convoy1Done);
  co_await WaitSeconds{2};
  // Later convoys come on 1 s after their text starts; the first one comes on together with its
  // text.
  ShowObj(1);
  co_await WaitSeconds{1};
  Activate(Convoy2);
  co_await WaitUntil(this, &Level3::Convoy2Done);
  co_await WaitSeconds{2};
  ShowObj(2);
  co_await WaitSeconds{1};
  Activate(Convoy3);
  co_await WaitUntil(this, &Level3::Convoy3Done);
  co_await WaitSeconds{1};
  if (GameManager* controller = GameManager::Instance()) controller->LevelComplete();
}

void Level3::ShowObj(int num) {
  if (ObjectivePanel) ObjectivePanel->SetActive(true);
  // Says which convoy comes next, for testers and the log file.
  log::Info("convoy " + std::to_string(num + 1) + " of " + std::to_string(kConvoys));
  // `num` counts from 0, so 2 shows the third text. A list that is too short gives an empty text,
  // and the mission goes on.
  const bool known = num >= 0 && static_cast<std::size_t>(num) < ObjString.size();
  // A new text replaces one still being typed, rather than mixing with it.
  StopSequence("PrintText");
  StartSequence("PrintText", PrintText(known ? ObjString[num] : "", ObjText));
}

// Not a coroutine itself: it hands on the sequence that TypeText makes, and ShowObj starts it.
Sequence Level3::PrintText(std::string str, Ref<TextLabel> text1) {
  return TypeText(std::move(str), std::move(text1));
}

void Level3::okeyObj() {
  if (ObjectivePanel) ObjectivePanel->SetActive(false);
  world().clock.timeScale = 1;
}

// Any `k` other than 1 or 2 gives Convoy3, so callers must keep to 1 to kConvoys.
const Ref<SceneObject>& Level3::Convoy(int k) const {
  return k == 1 ? Convoy1 : k == 2 ? Convoy2 : Convoy3;
}

bool Level3::Done(int k) const { return TaskBool[k]; }

}  // namespace contrail
