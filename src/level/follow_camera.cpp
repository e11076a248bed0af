/*
 * Picks the target once, on the first frame, from the index held by the selection manager; the
 * boost handlers then work on whatever the rig is following at that moment.
 */
#include "level/follow_camera.h"

#include <cstddef>
#include <string>

#include "data/game_manager_t20.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/kits/aircraft.h"

namespace contrail {

void FollowCamera::OnFirstFrame() {
  GameManagerT20* selection = GameManagerT20::Instance();
  const int plane = selection ? selection->selectedCharacter : 0;
  // The sign test has to come before the cast, which would turn -1 into a huge index. With three
  // targets, 0 to 2 pass; 3 is logged and the target stays as it was.
  if (plane < 0 || static_cast<std::size_t>(plane) >= MultiTargets.size()) {
    log::Error("FollowCamera: no target for plane " + std::to_string(plane));
    return;
  }
  SetTarget(MultiTargets[static_cast<std::size_t>(plane)].TryGet());
}

void FollowCamera::SetEnginePower(float power) {
  SceneObject* followed = target.TryGet();
  if (!followed) return;
  auto* controller = followed->GetComponent<AircraftController>();
  if (controller && controller->enabled()) controller->m_MaxEnginePower = power;
}

void FollowCamera::OnButtonDown() { SetEnginePower(kBoostEnginePower); }
void FollowCamera::OnButtonUP() { SetEnginePower(kNormalEnginePower); }

}  // namespace contrail
