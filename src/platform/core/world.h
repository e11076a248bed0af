#pragma once
// The world: every scene object, the lifecycle of their components, the frame,
// deferred destroys, scene loading and lookups.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/scene_registry.h"
#include "platform/core/sequence.h"
#include "platform/core/template.h"
#include "platform/core/world_services.h"

namespace contrail {

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // Declared first so that it goes last: owned services may be used while
  // the objects go.
  WorldServices services;
  Clock clock;
  SequenceScheduler sequences{clock};
  SceneRegistry scenes;
  // Advances the physics world by one step and delivers its events; set by
  // the physics layer. Runs after the physics steps of components.
  std::function<void()> physicsWorldStep;

  // Objects. Without a parent an object is a root of the active scene (of the
  // scene being built, during a load).
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);
  // Deferred to the end of this frame, or of the first frame at which
  // `delaySeconds` of game time have passed.
  void Destroy(SceneObject& object, double delaySeconds = 0);
  // Keeps a root object, its children and its sequences across scene loads.
  void MarkSurvivor(SceneObject& root);

  // Scenes: a load is carried out at the end of the frame that asks for it.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  void ReloadScene();
  // Loads at once; for starting the game before its first frame.
  bool BootScene(std::string_view name);
  bool BootScene(int buildIndex);
  const std::string& activeSceneName() const { return activeScene_.name; }
  int activeSceneIndex() const { return activeScene_.buildIndex; }

  // Lookups over objects active in the hierarchy: survivors first, then the
  // active scene, each in hierarchy order.
  template <class T>
  T* FindFirst() {
    T* found = nullptr;
    ForEachActive([&](SceneObject& o) {
      for (const auto& c : o.components())
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && typed->enabled()) {
          found = typed;
          return false;
        }
      return true;
    });
    return found;
  }
  SceneObject* FindByName(std::string_view name);
  // Objects named `name`, inactive ones too, survivors first, then the active
  // scene, in hierarchy order. Like tags, names are indexed: the cost is in
  // proportion to the objects of that name.
  std::vector<SceneObject*> FindAllNamed(std::string_view name);
  SceneObject* FindWithTag(const std::string& tag);
  std::vector<SceneObject*> FindAllWithTag(const std::string& tag);
  // The first of the objects FindAllNamed (FindAllWithTag) gives for which
  // `accept` holds, in their order. Their list is made only for a name (a
  // tag) of several objects: the autoplay and the health bars look up names
  // and the main camera's tag, of one object each, many times a second.
  SceneObject* FirstNamed(std::string_view name, const std::function<bool(SceneObject&)>& accept);
  SceneObject* FirstWithTag(const std::string& tag,
                            const std::function<bool(SceneObject&)>& accept);

  // Every root, survivors first, in hierarchy order.
  std::vector<SceneObject*> Roots() const;
  // Grows whenever objects come, go or move in the hierarchy, or gain a
  // component; what was gathered from the hierarchy at one version holds
  // (but for active and enabled flags) until it grows.
  std::uint64_t structureVersion() const { return structureVersion_; }

  // One frame, in eight numbered steps (see the body): first frames, physics
  // steps, first frames again, frame steps, timed sequences, late frame steps,
  // `draw`, then deferred destroys and a requested scene load.
  void Frame(double dtReal, const std::function<void()>& draw = {});

 private:
  friend class SceneObject;
  friend class Component;

  static void SortByExecutionOrder(std::vector<Component*>& list);
  SceneObject& NewObject(std::string name, SceneObject* parent);
  void PlaceRoot(SceneObject& root);
  void AttachChild(SceneObject& parent, SceneObject& child);
  void Detach(SceneObject& object);
  void ApplyActivation(SceneObject& object);
  void CollectActivation(SceneObject& object, std::vector<Component*>& newlyActive);
  void CollectDeactivation(SceneObject& object, std::vector<SceneObject*>& out);
  void RunActivation(std::vector<Component*>& components);
  void ActivateComponent(Component& component);
  void DeactivateComponent(Component& component);
  void QueueFirstFrame(Component& component);
  void RunFirstFrames();
  void RunSteps(const std::vector<Component*>& list, void (Component::*step)());
  void Invoke(Component& component, void (Component::*step)());
  void ProcessDestroys();
  void DestroyNow(SceneObject& object);
  void CarryOutLoad();
  bool RequestLoad(const SceneDefinition* scene, std::string_view asked);
  void StructureChanged() { ++structureVersion_; }
  void RefreshStructure();
  void TagObject(SceneObject& object, const std::string& oldTag);
  std::vector<SceneObject*>& InHierarchyOrder(std::vector<SceneObject*>& objects);
  SceneObject* FirstOf(const std::vector<SceneObject*>& candidates,
                       bool (*counts)(SceneObject&),
                       const std::function<bool(SceneObject&)>& accept);
  void IndexName(SceneObject& object);
  void UnindexName(SceneObject& object);
  template <class Visit>
  void ForEachActive(Visit&& visit);

  std::vector<std::unique_ptr<SceneObject>> store_;
  std::vector<SceneObject*> survivorRoots_;
  std::vector<SceneObject*> sceneRoots_;
  std::vector<SceneObject*> loadingRoots_;
  bool loading_ = false;
  std::unordered_map<std::string, std::vector<SceneObject*>> tagIndex_;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };
  // Unordered within a name (each object knows its place, so it leaves at
  // once); lookups sort by hierarchy order.
  std::unordered_map<std::string, std::vector<SceneObject*>, NameHash, std::equal_to<>> nameIndex_;

  std::uint64_t structureVersion_ = 1;
  std::uint64_t builtVersion_ = 0;
  std::vector<Component*> frameSteps_;
  std::vector<Component*> lateFrameSteps_;
  std::vector<Component*> physicsSteps_;
  std::vector<Component*> stepScratch_;

  std::vector<Ref<Component>> firstFrames_;
  struct PendingDestroy {
    Ref<SceneObject> object;
    double due;
  };
  std::vector<PendingDestroy> destroys_;

  struct ActiveScene {
    std::string name;
    int buildIndex = -1;
  } activeScene_;
  const SceneDefinition* pendingLoad_ = nullptr;
};

template <class Visit>
void World::ForEachActive(Visit&& visit) {
  const auto step = [&](SceneObject& o) {
    if (!o.activeInHierarchy()) return Walk::SkipChildren;
    return visit(o) ? Walk::Children : Walk::Stop;
  };
  if (WalkHierarchy(survivorRoots_, step)) WalkHierarchy(sceneRoots_, step);
}

}  // namespace contrail
