#pragma once
// Components: behaviour attached to a scene object. The world calls their
// steps in the order fixed by the engine's lifecycle; a component overrides
// only the steps it needs (overrides must be public so the world can tell
// which step lists a component belongs in).
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/handle.h"
#include "platform/core/sequence.h"

namespace contrail {

class Collider;
class SceneObject;
class Transform;
class World;
struct Collision;

class Component : public Object {
 public:
  // Lower runs first at creation, first frame, frame, late frame and physics
  // steps; a component type shadows this to change its place.
  static constexpr int kExecutionOrder = 0;

  ~Component() override;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;

  int executionOrder() const { return executionOrder_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object active in the hierarchy, with its creation done.
  bool IsActiveAndEnabled() const { return effective_; }

  // Lifecycle steps.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnPhysics() {}
  virtual void OnDestroy() {}

  // Physics contacts, delivered after each physics world step (see physics.h).
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*contact*/) {}
  virtual void OnCollisionStay(const Collision& /*contact*/) {}
  virtual void OnCollisionExit(const Collision& /*contact*/) {}

  // Timed sequences owned by this component. The first step runs inside the
  // call; the sequence ends when it returns, when it is stopped, or when this
  // component's object leaves the active hierarchy or is destroyed.
  SequenceRef StartSequence(Sequence sequence);
  SequenceRef StartSequence(std::string name, Sequence sequence);
  void StopSequence(std::string_view name);
  void StopAllSequences();

 private:
  friend class World;
  friend class SceneObject;

  SceneObject* object_ = nullptr;
  int executionOrder_ = 0;
  std::uint8_t stepMask_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool effective_ = false;
  bool firstFramePending_ = false;
};

// Which recurring steps a component type overrides, found at compile time so
// that the world only walks components that do something in a step.
enum StepBit : std::uint8_t { kStepFrame = 1, kStepLateFrame = 2, kStepPhysics = 4 };

template <class T>
constexpr std::uint8_t StepMaskOf() {
  std::uint8_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) mask |= kStepFrame;
  if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>)
    mask |= kStepLateFrame;
  if constexpr (!std::is_same_v<decltype(&T::OnPhysics), void (Component::*)()>)
    mask |= kStepPhysics;
  return mask;
}

}  // namespace contrail
