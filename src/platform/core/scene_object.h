#pragma once
// A scene object: name, tag, active flag, transform, ordered children and
// ordered components. Objects are made and destroyed through the world.
#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/transform.h"

namespace contrail {

class World;

class SceneObject : public Object {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  World& world() const { return world_; }
  const std::string& name() const { return life()->name; }
  void SetName(std::string name);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activation runs the creation and enable steps of newly active components
  // inside this call; deactivation runs disable steps and ends their sequences.
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  SceneObject* parent() const { return parent_; }
  const std::vector<SceneObject*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  SceneObject& child(std::size_t index) const;
  // Moves this object under another (nullptr: to the scene's roots), last among its children.
  void SetParent(SceneObject* parent);
  // Descendant by a path of names ("ExCanvas/ExclamationText"), inactive ones included.
  SceneObject* Find(std::string_view path) const;
  SceneObject& root();

  // Adds a component; on an active object outside scene building its creation
  // and enable steps run inside this call.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component), T::kExecutionOrder, StepMaskOf<T>());
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const Found& found : found_)
      if (found.type == type) return static_cast<T*>(found.component);
    T* first = nullptr;
    for (const auto& c : components_)
      if ((first = dynamic_cast<T*>(c.get()))) break;
    found_.push_back({type, first});
    return first;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    return found;
  }
  // First component of a type on this object or a descendant, depth first;
  // inactive objects are searched only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> component, int executionOrder, std::uint8_t stepMask);

  World& world_;
  Transform transform_{*this};
  std::string tag_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool inScene_ = false;         // a root placed in the survivors or the active scene
  bool survives_ = false;        // root kept across scene loads
  bool destroyPending_ = false;  // destroyed at the end of this frame
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // Each type's first component as GetComponent found it (or none), found
  // once: the game looks up the same few types on the same objects every
  // step. Components are only ever added, last, so only a type found missing
  // could change; an added component forgets them all.
  struct Found {
    const std::type_info* type;
    void* component;  // the type's own pointer to it, cast back by GetComponent
  };
  mutable std::vector<Found> found_;
  std::uint64_t hierarchyOrdinal_ = 0;
  std::size_t storeIndex_ = 0;  // place in the world's store
  std::size_t nameSlot_ = 0;    // place among the world's objects of its name
};

// What a visit of a hierarchy walk asks for next.
enum class Walk { Children, SkipChildren, Stop };

namespace detail {
template <class Node, class Visit>
bool WalkBelow(Node& object, int depth, Visit& visit) {
  Walk next;
  if constexpr (std::is_invocable_v<Visit&, Node&, int>) {
    next = visit(object, depth);
  } else {
    next = visit(object);
  }
  if (next == Walk::Stop) return false;
  if (next == Walk::Children)
    for (SceneObject* child : object.children())
      if (!WalkBelow<Node>(*child, depth + 1, visit)) return false;
  return true;
}
}  // namespace detail

// The one walk over scene objects: `root` and its descendants in hierarchy
// order (depth first, parent before children, siblings in order). The visit
// takes the object, and its depth below `root` when it wants it, and says
// whether to go below it; it must not add or remove objects. Returns false
// when a visit stopped the walk.
template <class Node, class Visit>
requires std::same_as<std::remove_const_t<Node>, SceneObject>
bool WalkHierarchy(Node& root, Visit&& visit) { return detail::WalkBelow<Node>(root, 0, visit); }

// The same over several roots in turn.
template <class Visit>
bool WalkHierarchy(std::span<SceneObject* const> roots, Visit&& visit) {
  for (SceneObject* root : roots)
    if (!detail::WalkBelow<SceneObject>(*root, 0, visit)) return false;
  return true;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  WalkHierarchy(*this, [&](const SceneObject& o) {
    if (!includeInactive && !o.activeInHierarchy()) return Walk::SkipChildren;
    found = o.GetComponent<T>();
    return found ? Walk::Stop : Walk::Children;
  });
  return found;
}

}  // namespace contrail
