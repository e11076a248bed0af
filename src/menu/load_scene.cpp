/*
 * LoadNextScene starts a sequence and returns; the scene load comes after the sequence's wait.
 */
#include "menu/load_scene.h"

#include "platform/core/world.h"

namespace contrail {

void LoadScene::LoadNextScene() { StartSequence("LoadSceneNew", LoadSceneNew()); }

Sequence LoadScene::LoadSceneNew() {
  co_await WaitSeconds{kDelaySeconds};
  world().LoadScene(kSceneIndex);
}

}  // namespace contrail
