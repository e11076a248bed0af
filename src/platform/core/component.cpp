/*
 * Passes a component's requests to its object and, through that, to the world, which runs
 * activation and keeps the sequences. The object pointer is null until SceneObject::Attach sets
 * it, so a constructor must not ask for the transform, the world or a sequence.
 */
#include "platform/core/component.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace contrail {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // created_ is tested first, so a call before attachment only stores the flag and never follows
  // the null object_.
  if (!created_ || !object_->activeInHierarchy()) return;
  if (enabled) {
    world().ActivateComponent(*this);
  } else {
    world().DeactivateComponent(*this);
  }
}

SequenceRef Component::StartSequence(Sequence sequence) {
  return StartSequence(std::string(), std::move(sequence));
}

SequenceRef Component::StartSequence(std::string name, Sequence sequence) {
  if (!object_->activeInHierarchy()) {
    log::Error("cannot start sequence " + name + " on inactive " + object_->name());
    return {};
  }
  return world().sequences.Start(*this, std::move(name), std::move(sequence));
}

void Component::StopSequence(std::string_view name) { world().sequences.Stop(*this, name); }
void Component::StopAllSequences() { world().sequences.StopAll(*this); }

}  // namespace contrail
