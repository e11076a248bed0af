#pragma once
// Services that the rooms above the core attach to a world, found by type:
//
//   world.services.Attach(physics);                 // the physics world, the input
//   if (auto* physics = world.services.Find<PhysicsWorld>()) ...
//   auto& hooks = world.services.Own<DeathHooks>(); // made on first use
//
// The core never names the services it carries, so it includes nothing above
// itself. An attached service is borrowed: its owner outlives the world's use
// of it and detaches it before it goes. An owned one lives as long as the
// world, so a new world (a restart) starts with none of the old state.
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace contrail {

class WorldServices {
 public:
  template <class T>
  void Attach(T& service) {
    entries_[typeid(T)] = std::shared_ptr<void>(std::shared_ptr<void>{}, &service);
  }
  // Only the service still attached is removed: a newer one stays.
  template <class T>
  void Detach(const T& service) {
    auto it = entries_.find(typeid(T));
    if (it != entries_.end() && it->second.get() == &service) entries_.erase(it);
  }
  template <class T>
  T* Find() const {
    auto it = entries_.find(typeid(T));
    return it == entries_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  T& Own() {
    if (T* found = Find<T>()) return *found;
    auto made = std::make_shared<T>();
    T& service = *made;
    entries_[typeid(T)] = std::move(made);
    return service;
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> entries_;
};

}  // namespace contrail
