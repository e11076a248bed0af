// Scene loads: asked for during a frame and carried out at its end (step 8),
// or at once when booting. Everything not kept as a survivor goes, then the
// new scene is built with all its creation steps before any first frame.
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace contrail {

bool World::RequestLoad(const SceneDefinition* scene, std::string_view asked) {
  if (!scene) {
    log::Error("no scene " + std::string(asked));
    return false;
  }
  pendingLoad_ = scene;
  return true;
}

bool World::LoadScene(std::string_view name) { return RequestLoad(scenes.Find(name), name); }

bool World::LoadScene(int buildIndex) {
  return RequestLoad(scenes.Find(buildIndex), "with build index " + std::to_string(buildIndex));
}

void World::ReloadScene() { RequestLoad(scenes.Find(activeScene_.name), activeScene_.name); }

bool World::BootScene(std::string_view name) {
  if (!LoadScene(name)) return false;
  CarryOutLoad();
  return true;
}

bool World::BootScene(int buildIndex) {
  if (!LoadScene(buildIndex)) return false;
  CarryOutLoad();
  return true;
}

void World::CarryOutLoad() {
  const SceneDefinition* scene = std::exchange(pendingLoad_, nullptr);
  const std::vector<SceneObject*> leaving = sceneRoots_;
  for (SceneObject* root : leaving)
    if (root->IsAlive()) DestroyNow(*root);

  activeScene_ = {scene->name, scene->buildIndex};
  log::Report("scene", scene->name + " " + std::to_string(scene->buildIndex));
  loading_ = true;
  try {
    if (scene->build) scene->build(*this);
  } catch (const std::exception& e) {
    log::Error("building scene " + scene->name + ": " + e.what());
  }
  loading_ = false;

  // All creation steps of the new scene run before any of its first frames.
  const std::vector<SceneObject*> built = std::exchange(loadingRoots_, {});
  std::vector<Component*> newlyActive;
  for (SceneObject* root : built) {
    root->inScene_ = true;
    (root->survives_ ? survivorRoots_ : sceneRoots_).push_back(root);
    if (root->activeSelf_) CollectActivation(*root, newlyActive);
  }
  StructureChanged();
  RunActivation(newlyActive);
  ProcessDestroys();
}

}  // namespace contrail
