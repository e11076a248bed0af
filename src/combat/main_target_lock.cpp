/*
 * Tests the mesh bounds of its own object against a camera frustum on each physics step and acts
 * only when the answer changes. Coming into view starts a timed sequence; going out of view stops
 * it wherever it stands, so the next entry begins again at the first wait. Once targetlocked is
 * set, a later entry ends at once. The camera is read from the marker itself, so the view test and
 * the marker's placement share one camera.
 */
#include "combat/main_target_lock.h"

#include "data/play_sound.h"
#include "data/pref_keys.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/kits/minimap.h"
#include "platform/render/renderer.h"

namespace contrail {

RenderArrowOnEnemy* MainTargetLock::TargetMarker() const {
  const SceneObject* main = targetObj.TryGet();
  return main ? main->GetComponentInChildren<RenderArrowOnEnemy>() : nullptr;
}

void MainTargetLock::OnPhysics() {
  // The marker is looked up here rather than at creation, so that a target
  // built after this component still counts.
  if (!renderarrow) renderarrow = TargetMarker();
  const MeshRenderer* renderer = object().GetComponent<MeshRenderer>();
  if (!renderarrow || !renderarrow->droneCam || !renderer) {
    // The parts are checked again on each step but reported once, so a marker that turns up later
    // still starts the lock.
    if (!reportedMissing_)
      log::Error("target lock on " + object().name() +
                 " needs a mesh renderer and a marker with a camera in targetObj");
    reportedMissing_ = true;
    return;
  }
  plane = renderarrow->droneCam->FrustumPlanes();
  if (Camera::TestPlanesAABB(plane, renderer->bounds())) {
    if (gotit) return;
    gotit = true;
    StartSequence("LockforTarget", LockforTarget());
    log::Info(" i am visible now lock the target on me");
  } else {
    if (!gotit) return;
    gotit = false;
    StopSequence("LockforTarget");
    log::Info("i am still not visible yet");
  }
}

Sequence MainTargetLock::LockforTarget() {
  if (targetlocked) co_return;
  // With the default waits the sprite changes after 3 game seconds in view and the preference is
  // written 1 second later; leaving view at 2 seconds loses that progress.
  co_await WaitSeconds(waittolock);
  if (gotit) {
    log::Info(" target has been locked");
    play_sound::Effect(&EffectSounds::lockTone);
    if (RenderArrowOnEnemy* marker = TargetMarker(); marker && marker->img) {
      marker->img->sprite = target;
      marker->img->object().SetTag("TargetPointer");
    }
    co_await WaitSeconds(waitAfterLock);
    engine().prefs.SetInt(pref_keys::kObjectiveState, 2);
    engine().prefs.Save();
    // The flag is shared by all locks, so if it is already up this passes without the player
    // acting again.
    co_await WaitUntil(this, &MainTargetLock::UiOk);
  }
  enemypointers.clear();
  for (SceneObject* pointer : world().FindAllWithTag("EnemyPointer"))
    enemypointers.emplace_back(pointer);
  co_await WaitSeconds(2);
  targetlocked = true;
  co_await WaitSeconds(1);
  if (MapItem* item = targetObj ? targetObj->GetComponent<MapItem>() : nullptr) {
    item->SetEnabled(true);
  } else {
    log::Error("main target has no map item: " + object().name());
  }
  RenderArrowOnEnemy* marker = TargetMarker();
  // OnPhysics takes its frustum from this same field, so from here on visibility is judged by
  // fpsCamera too.
  if (marker) marker->droneCam = fpsCamera;
  SceneObject* label = marker && marker->img && marker->img->object().childCount() > 0
                           ? &marker->img->object().child(0)
                           : nullptr;
  if (label) {
    log::Info("the name of the child is " + label->name());
    distText = label->GetComponent<TextLabel>();
    label->SetActive(true);
    if (distText) {
      log::Info(distText->text);
    } else {
      log::Error("distance label has no text: " + label->name());
    }
  } else {
    log::Error("main target's marker has no distance label: " + object().name());
  }
  StartSequence("CalDistance", CalDistance());
  StopSequence("LockforTarget");
}

Sequence MainTargetLock::CalDistance() {
  for (;;) co_await NextFrame();
}

}  // namespace contrail
