/*
 * Implements a scene object's changes of name, tag, active flag, parent and components. Each
 * change updates the object's own state and has the world bring its indexes, hierarchy and
 * activation into line. Setters return early when nothing changes, so the world is not called for
 * a repeated value.
 */
#include "platform/core/scene_object.h"

#include <stdexcept>

#include "platform/core/world.h"

namespace contrail {

void ThrowAbsent(const Life* life, const char* what) {
  if (!life) throw AbsentReference(std::string("absent ") + what + ": it holds nothing");
  throw AbsentReference(std::string("absent ") + what + ": '" + life->name +
                        "' has been destroyed");
}

SceneObject::SceneObject(World& world, std::string name) : world_(world) {
  life()->name = std::move(name);
}

void SceneObject::SetName(std::string name) {
  if (name == this->name()) return;
  // Taken out of the index while life()->name still holds the old name, then put back under the
  // new one.
  world_.UnindexName(*this);
  life()->name = std::move(name);
  world_.IndexName(*this);
}

SceneObject::~SceneObject() = default;

void SceneObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::exchange(tag_, std::move(tag));
  world_.TagObject(*this, old);
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_.ApplyActivation(*this);
}

SceneObject& SceneObject::child(std::size_t index) const {
  if (index >= children_.size())
    throw std::out_of_range(name() + " has no child " + std::to_string(index));
  return *children_[index];
}

void SceneObject::SetParent(SceneObject* parent) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so passing this object is refused too. It runs
  // before Detach, so a throw leaves the hierarchy as it was.
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == this) throw std::invalid_argument(name() + " cannot be its own descendant");
  world_.Detach(*this);
  if (parent) {
    world_.AttachChild(*parent, *this);
  } else {
    world_.PlaceRoot(*this);
  }
  world_.ApplyActivation(*this);
}

// Takes one name per round: "A/B" looks for "A" among the children, then "B" among that child's.
// An empty path gives this object. Only the first sibling of a name is followed, even when a later
// one has the rest of the path.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const SceneObject* c : at->children_)
      if (c->name() == step) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(at);
}

SceneObject& SceneObject::root() {
  SceneObject* at = this;
  while (at->parent_) at = at->parent_;
  return *at;
}

void SceneObject::Attach(std::unique_ptr<Component> component, int executionOrder,
                         std::uint8_t stepMask) {
  Component& added = *component;
  // Set before activation, since the component's steps reach their object and world through
  // object_.
  added.object_ = this;
  added.executionOrder_ = executionOrder;
  added.stepMask_ = stepMask;
  // Lets ThrowAbsent name the object once this component is gone.
  added.life()->name = name();
  components_.push_back(std::move(component));
  // Cleared before activation, so that lookups made in the creation step can find the new
  // component.
  found_.clear();
  world_.StructureChanged();
  if (activeInHierarchy_) {
    std::vector<Component*> one{&added};
    world_.RunActivation(one);
  }
}

}  // namespace contrail
