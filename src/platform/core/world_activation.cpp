// Activation: which components become active or inactive when an object's
// active flag, parent or scene changes, and the creation, enable, disable and
// first-frame steps that follow.
#include <vector>

#include "platform/core/world.h"

namespace contrail {

// A root counts as having an active parent once it is in a scene, so a root still being built
// stays inactive. Flags change across the whole subtree before the first hook runs, so no hook
// sees it half switched.
void World::ApplyActivation(SceneObject& object) {
  const bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : object.inScene_;
  const bool active = object.activeSelf_ && parentActive;
  if (active == object.activeInHierarchy_) return;
  if (active) {
    std::vector<Component*> newlyActive;
    CollectActivation(object, newlyActive);
    RunActivation(newlyActive);
    return;
  }
  std::vector<SceneObject*> leaving;
  CollectDeactivation(object, leaving);
  for (SceneObject* o : leaving)
    for (auto& component : o->components_) {
      // OnDisable comes first, so StopAll also reaches a sequence that the hook starts.
      DeactivateComponent(*component);
      sequences.StopAll(*component);
    }
}

// `object` is active itself and its parent (or scene) is active.
void World::CollectActivation(SceneObject& object, std::vector<Component*>& newlyActive) {
  WalkHierarchy(object, [&](SceneObject& o) {
    if (!o.activeSelf_) return Walk::SkipChildren;
    o.activeInHierarchy_ = true;
    for (auto& component : o.components_) newlyActive.push_back(component.get());
    return Walk::Children;
  });
}

// `object` is active in the hierarchy.
void World::CollectDeactivation(SceneObject& object, std::vector<SceneObject*>& out) {
  WalkHierarchy(object, [&](SceneObject& o) {
    if (!o.activeInHierarchy_) return Walk::SkipChildren;
    o.activeInHierarchy_ = false;
    out.push_back(&o);
    return Walk::Children;
  });
}

void World::RunActivation(std::vector<Component*>& components) {
  SortByExecutionOrder(components);
  for (Component* component : components) {
    // An earlier hook in this pass may have switched the object off again.
    if (!component->object_->activeInHierarchy_) continue;
    if (!component->created_) {
      // Set before the hook, so that switching the object off and on inside OnCreate cannot create
      // it twice.
      component->created_ = true;
      Invoke(*component, &Component::OnCreate);
    }
    // Both flags are read after OnCreate, which may have changed them.
    if (component->enabled_ && component->object_->activeInHierarchy_)
      ActivateComponent(*component);
  }
}

void World::ActivateComponent(Component& component) {
  if (component.effective_) return;
  component.effective_ = true;
  Invoke(component, &Component::OnEnable);
  // A component that has started before gets OnEnable alone.
  if (!component.started_) QueueFirstFrame(component);
}

void World::DeactivateComponent(Component& component) {
  if (!component.effective_) return;
  component.effective_ = false;
  Invoke(component, &Component::OnDisable);
}

void World::QueueFirstFrame(Component& component) {
  if (component.firstFramePending_) return;
  component.firstFramePending_ = true;
  firstFrames_.emplace_back(component);
}

void World::RunFirstFrames() {
  // First-frame hooks may enable further components; these form the next batch and start within
  // this same call.
  while (!firstFrames_.empty()) {
    std::vector<Component*> batch;
    for (const Ref<Component>& ref : firstFrames_)
      if (Component* component = ref.TryGet()) batch.push_back(component);
    // Emptied before the hooks run, or the entries they queue would be lost.
    firstFrames_.clear();
    SortByExecutionOrder(batch);
    for (Component* component : batch) {
      // Reset even for a component skipped below: left set, it would make QueueFirstFrame return
      // early at every later enable.
      component->firstFramePending_ = false;
      // Re-queued when enabled again; an object destroyed already never starts.
      if (component->started_ || !component->effective_ || component->object_->destroyPending_)
        continue;
      component->started_ = true;
      Invoke(*component, &Component::OnFirstFrame);
    }
  }
}

}  // namespace contrail
