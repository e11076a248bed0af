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
#include <algorithm>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace contrail {

class WorldServices {
 public:
  template <class T>
  void Attach(T& service) {
    Slot(typeid(T)) = std::shared_ptr<void>(std::shared_ptr<void>{}, &service);
  }
  // Only the service still attached is removed: a newer one stays.
  template <class T>
  void Detach(const T& service) {
    auto it = Entry(typeid(T));
    if (it != entries_.end() && it->second.get() == &service) entries_.erase(it);
  }
  template <class T>
  T* Find() const {
    auto it = Entry(typeid(T));
    return it == entries_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  T& Own() {
    if (T* found = Find<T>()) return *found;
    auto made = std::make_shared<T>();
    T& service = *made;
    Slot(typeid(T)) = std::move(made);
    return service;
  }

 private:
  // A world has a handful of services, found many times a step (the kits
  // find the physics world in every step of theirs): a short list compared
  // by type beats hashing a type's name.
  using Entries = std::vector<std::pair<std::type_index, std::shared_ptr<void>>>;
  Entries::const_iterator Entry(std::type_index type) const {
    return std::find_if(entries_.begin(), entries_.end(),
                        [&](const auto& entry) { return entry.first == type; });
  }
  std::shared_ptr<void>& Slot(std::type_index type) {
    const auto found = Entry(type);
    if (found == entries_.end()) return entries_.emplace_back(type, nullptr).second;
    return entries_[static_cast<std::size_t>(found - entries_.begin())].second;
  }
  Entries entries_;
};

}  // namespace contrail
