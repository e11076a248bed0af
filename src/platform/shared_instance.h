#pragma once
// The one live component of a kind, held in a static of that kind. Either
// found lazily (Get looks the world up when the held one is absent) or
// claimed on creation (Claim takes the place only when it is free).
#include "platform/core/handle.h"
#include "platform/engine.h"

namespace contrail {

template <class T>
class SharedInstance {
 public:
  // The held instance; when it is absent, the first live, enabled T on an
  // active object of the loaded scenes, which is then held. nullptr when none.
  T* Get() {
    if (!held_ && Engine::HasCurrent()) held_ = Ref<T>(engine().world.FindFirst<T>());
    return held_.TryGet();
  }
  // Takes the place when no live instance holds it; true when `candidate` holds it now.
  bool Claim(T& candidate) {
    if (!held_) held_ = Ref<T>(candidate);
    return held_.TryGet() == &candidate;
  }
  // The held instance without any lookup.
  T* held() const { return held_.TryGet(); }

 private:
  Ref<T> held_;
};

}  // namespace contrail
