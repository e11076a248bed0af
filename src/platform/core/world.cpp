#include "platform/core/world.h"

#include <algorithm>
#include <exception>

#include "platform/core/log.h"

namespace contrail {
World::World() = default;

void World::SortByExecutionOrder(std::vector<Component*>& list) {
  std::stable_sort(list.begin(), list.end(), [](const Component* a, const Component* b) {
    return a->executionOrder() < b->executionOrder();
  });
}

World::~World() {
  // Sequences first: their frames may still refer to their owners.
  sequences.Clear();
  for (auto& object : store_) {
    for (auto& component : object->components_) component->life()->alive = false;
    object->life()->alive = false;
  }
}

SceneObject& World::NewObject(std::string name, SceneObject* parent) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& object = *owned;
  object.storeIndex_ = store_.size();
  store_.push_back(std::move(owned));
  IndexName(object);
  if (parent) AttachChild(*parent, object);
  StructureChanged();
  return object;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
  SceneObject& object = NewObject(std::move(name), parent);
  if (!parent) PlaceRoot(object);
  ApplyActivation(object);
  return object;
}

SceneObject& World::Instantiate(const Template& source, SceneObject* parent) {
  // Built detached, so that nothing runs until the whole copy is in place.
  SceneObject& root = NewObject(source.name, nullptr);
  try {
    if (source.build) source.build(root);
  } catch (...) {
    DestroyNow(root);  // nothing of a half-built copy stays behind
    throw;
  }
  if (parent) {
    AttachChild(*parent, root);
  } else {
    PlaceRoot(root);
  }
  ApplyActivation(root);
  return root;
}

void World::PlaceRoot(SceneObject& root) {
  if (loading_) {
    loadingRoots_.push_back(&root);
    return;
  }
  root.inScene_ = true;
  sceneRoots_.push_back(&root);
  StructureChanged();
}

void World::AttachChild(SceneObject& parent, SceneObject& child) {
  child.parent_ = &parent;
  child.transform_.parent_ = &parent.transform_;
  parent.children_.push_back(&child);
  StructureChanged();
}

void World::Detach(SceneObject& object) {
  if (object.parent_) {
    std::erase(object.parent_->children_, &object);
    object.parent_ = nullptr;
    object.transform_.parent_ = nullptr;
  } else {
    std::erase(sceneRoots_, &object);
    std::erase(survivorRoots_, &object);
    std::erase(loadingRoots_, &object);
    object.inScene_ = false;
  }
  StructureChanged();
}

void World::Destroy(SceneObject& object, double delaySeconds) {
  if (delaySeconds <= 0) object.destroyPending_ = true;
  destroys_.push_back({Ref<SceneObject>(object), clock.gameTime + std::max(delaySeconds, 0.0)});
}

void World::MarkSurvivor(SceneObject& root) {
  if (root.parent_) {
    log::Error("only a root object can survive scene loads: " + root.name());
    return;
  }
  if (root.survives_) return;
  root.survives_ = true;
  // A root of the scene being built joins the survivors when the build ends.
  if (!root.inScene_) return;
  std::erase(sceneRoots_, &root);
  survivorRoots_.push_back(&root);
  StructureChanged();
}

void World::Invoke(Component& component, void (Component::*step)()) {
  try {
    (component.*step)();
  } catch (const std::exception& e) {
    log::Error(component.object().name() + ": " + e.what());
  }
}

// ---- the frame --------------------------------------------------------------

void World::RefreshStructure() {
  if (builtVersion_ == structureVersion_) return;
  builtVersion_ = structureVersion_;
  frameSteps_.clear();
  lateFrameSteps_.clear();
  physicsSteps_.clear();
  std::uint64_t ordinal = 0;
  const auto collect = [&](SceneObject& o) {
    o.hierarchyOrdinal_ = ++ordinal;
    for (auto& component : o.components_) {
      if (component->stepMask_ & kStepFrame) frameSteps_.push_back(component.get());
      if (component->stepMask_ & kStepLateFrame) lateFrameSteps_.push_back(component.get());
      if (component->stepMask_ & kStepPhysics) physicsSteps_.push_back(component.get());
    }
    return Walk::Children;
  };
  WalkHierarchy(survivorRoots_, collect);
  WalkHierarchy(sceneRoots_, collect);
  SortByExecutionOrder(frameSteps_);
  SortByExecutionOrder(lateFrameSteps_);
  SortByExecutionOrder(physicsSteps_);
}

void World::RunSteps(const std::vector<Component*>& list, void (Component::*step)()) {
  // A copy, since a lookup inside a step may rebuild the lists. Components
  // added during the steps join at the next refresh; destroyed ones stay in
  // memory until the end of the frame.
  stepScratch_.assign(list.begin(), list.end());
  for (Component* component : stepScratch_)
    if (component->effective_ && component->started_) Invoke(*component, step);
}

void World::Frame(double dtReal, const std::function<void()>& draw) {
  // The time scale as it stands now counts for the whole frame.
  const double dtGame = dtReal * clock.timeScale;
  ++clock.frame;
  clock.realTime += dtReal;
  clock.gameTime += dtGame;
  clock.deltaTime = static_cast<float>(dtGame);

  // 1. First frames of components that became active since the last frame.
  RunFirstFrames();

  // 2. Fixed physics steps for the game time this frame adds; during them the
  // frame time reads one physics step.
  clock.physicsAccumulator += dtGame;
  while (clock.physicsAccumulator + Clock::kTolerance >= Clock::kPhysicsStep) {
    clock.deltaTime = static_cast<float>(Clock::kPhysicsStep);
    RefreshStructure();
    RunSteps(physicsSteps_, &Component::OnPhysics);
    if (physicsWorldStep) physicsWorldStep();
    clock.physicsAccumulator -= Clock::kPhysicsStep;
  }
  clock.deltaTime = static_cast<float>(dtGame);

  // 3. First frames again: contacts and triggers in step 2 may have activated
  // components, and no component runs a frame step before its first frame.
  RunFirstFrames();

  // 4. Frame steps.
  RefreshStructure();
  RunSteps(frameSteps_, &Component::OnFrame);

  // 5. Timed sequences, after the frame steps so that a wait sees this frame's state.
  sequences.ResumeDue();

  // 6. Late frame steps (cameras follow what moved in steps 2 to 5).
  RefreshStructure();
  RunSteps(lateFrameSteps_, &Component::OnLateFrame);

  // 7. Drawing.
  if (draw) draw();

  // 8. Deferred destroys, then a requested load. Destroys go first so that
  // their destroy steps still run in the scene they belong to, and so that the
  // new scene's creation steps never find an object already doomed (a
  // survivor destroyed this frame, such as a second copy of a kept manager).
  ProcessDestroys();
  if (pendingLoad_) CarryOutLoad();
}

// ---- destroying -------------------------------------------------------------

void World::ProcessDestroys() {
  // Destroy steps may ask for more destroys; those due now go in this frame too.
  for (;;) {
    std::vector<Ref<SceneObject>> due;
    std::erase_if(destroys_, [&](PendingDestroy& pending) {
      if (!pending.object) return true;
      if (pending.due > clock.gameTime + Clock::kTolerance) return false;
      due.push_back(pending.object);
      return true;
    });
    if (due.empty()) return;
    for (const Ref<SceneObject>& object : due)
      if (SceneObject* o = object.TryGet()) DestroyNow(*o);
  }
}

void World::DestroyNow(SceneObject& object) {
  Detach(object);
  std::vector<SceneObject*> subtree;
  WalkHierarchy(object, [&](SceneObject& o) {
    subtree.push_back(&o);
    o.activeInHierarchy_ = false;
    return Walk::Children;
  });
  for (SceneObject* o : subtree)
    for (auto& component : o->components_) {
      DeactivateComponent(*component);
      sequences.StopAll(*component);
      if (component->created_) Invoke(*component, &Component::OnDestroy);
      component->life()->alive = false;
    }
  for (SceneObject* o : subtree) {
    o->life()->alive = false;
    if (!o->tag_.empty()) std::erase(tagIndex_[o->tag_], o);
    UnindexName(*o);
  }
  // Free children before their parent, leaving the store compact.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    const std::size_t index = (*it)->storeIndex_;
    if (index + 1 != store_.size()) {
      std::swap(store_[index], store_.back());
      store_[index]->storeIndex_ = index;
    }
    store_.pop_back();
  }
  StructureChanged();
}

// ---- lookups ----------------------------------------------------------------

SceneObject* World::FindByName(std::string_view name) {
  auto it = nameIndex_.find(name);
  if (it == nameIndex_.end()) return nullptr;
  std::vector<SceneObject*> active;
  for (SceneObject* o : it->second)
    if (o->activeInHierarchy_) active.push_back(o);
  return InHierarchyOrder(active).empty() ? nullptr : active.front();
}

std::vector<SceneObject*> World::FindAllNamed(std::string_view name) {
  std::vector<SceneObject*> found;
  auto it = nameIndex_.find(name);
  if (it == nameIndex_.end()) return found;
  // Objects of a template being copied or of a scene being built are not in
  // the hierarchy yet.
  for (SceneObject* o : it->second)
    if (o->root().inScene_) found.push_back(o);
  return InHierarchyOrder(found);
}

// Sorting needs the hierarchy order brought up to date, which one object alone
// does not.
std::vector<SceneObject*>& World::InHierarchyOrder(std::vector<SceneObject*>& objects) {
  if (objects.size() < 2) return objects;
  RefreshStructure();
  std::sort(objects.begin(), objects.end(), [](const SceneObject* a, const SceneObject* b) {
    return a->hierarchyOrdinal_ < b->hierarchyOrdinal_;
  });
  return objects;
}

std::vector<SceneObject*> World::FindAllWithTag(const std::string& tag) {
  std::vector<SceneObject*> found;
  auto it = tagIndex_.find(tag);
  if (it == tagIndex_.end()) return found;
  for (SceneObject* o : it->second)
    if (o->activeInHierarchy_) found.push_back(o);
  RefreshStructure();
  std::sort(found.begin(), found.end(), [](const SceneObject* a, const SceneObject* b) {
    return a->hierarchyOrdinal_ < b->hierarchyOrdinal_;
  });
  return found;
}

SceneObject* World::FirstNamed(std::string_view name,
                              const std::function<bool(SceneObject&)>& accept) {
  auto it = nameIndex_.find(name);
  if (it == nameIndex_.end()) return nullptr;
  return FirstOf(it->second, [](SceneObject& o) { return o.root().inScene_; }, accept);
}

SceneObject* World::FirstWithTag(const std::string& tag,
                                 const std::function<bool(SceneObject&)>& accept) {
  auto it = tagIndex_.find(tag);
  if (it == tagIndex_.end()) return nullptr;
  return FirstOf(it->second, [](SceneObject& o) { return o.activeInHierarchy_; }, accept);
}

SceneObject* World::FirstOf(const std::vector<SceneObject*>& candidates,
                            bool (*counts)(SceneObject&),
                            const std::function<bool(SceneObject&)>& accept) {
  SceneObject* only = nullptr;
  std::size_t counted = 0;
  for (SceneObject* o : candidates) {
    if (!counts(*o)) continue;
    only = o;
    if (++counted > 1) break;
  }
  if (counted < 2) return only && accept(*only) ? only : nullptr;
  std::vector<SceneObject*> ordered;
  for (SceneObject* o : candidates)
    if (counts(*o)) ordered.push_back(o);
  for (SceneObject* o : InHierarchyOrder(ordered))
    if (accept(*o)) return o;
  return nullptr;
}

SceneObject* World::FindWithTag(const std::string& tag) {
  auto it = tagIndex_.find(tag);
  if (it == tagIndex_.end()) return nullptr;
  RefreshStructure();
  SceneObject* first = nullptr;
  for (SceneObject* o : it->second)
    if (o->activeInHierarchy_ && (!first || o->hierarchyOrdinal_ < first->hierarchyOrdinal_))
      first = o;
  return first;
}

void World::TagObject(SceneObject& object, const std::string& oldTag) {
  if (!oldTag.empty()) std::erase(tagIndex_[oldTag], &object);
  if (!object.tag_.empty()) tagIndex_[object.tag_].push_back(&object);
}

void World::IndexName(SceneObject& object) {
  std::vector<SceneObject*>& named = nameIndex_[object.name()];
  object.nameSlot_ = named.size();
  named.push_back(&object);
}

void World::UnindexName(SceneObject& object) {
  auto it = nameIndex_.find(object.name());
  std::vector<SceneObject*>& named = it->second;
  named[object.nameSlot_] = named.back();
  named[object.nameSlot_]->nameSlot_ = object.nameSlot_;
  named.pop_back();
  if (named.empty()) nameIndex_.erase(it);
}

std::vector<SceneObject*> World::Roots() const {
  std::vector<SceneObject*> roots = survivorRoots_;
  roots.insert(roots.end(), sceneRoots_.begin(), sceneRoots_.end());
  return roots;
}

}  // namespace contrail
