#pragma once
// Weak handles to scene objects and components. A handle is absent when it
// holds nothing or when its target has been destroyed; using an absent handle
// throws AbsentReference naming the target instead of touching freed memory.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace contrail {

// Shared between a target and every handle to it; outlives the target.
struct Life {
  bool alive = true;
  std::string name;
};

class AbsentReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Base of everything a handle can point at.
class Object {
 public:
  Object() : life_(std::make_shared<Life>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  const std::shared_ptr<Life>& life() const { return life_; }
  bool IsAlive() const { return life_->alive; }

 private:
  std::shared_ptr<Life> life_;
};

[[noreturn]] void ThrowAbsent(const Life* life, const char* what);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a null pointer
  Ref(T* target)          // NOLINT(google-explicit-constructor)
      : ptr_(target), life_(target ? target->life() : nullptr) {}
  Ref(T& target) : ptr_(&target), life_(target.life()) {}  // NOLINT(google-explicit-constructor)
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.TryGet()), life_(other.life_) {  // NOLINT
    if (!ptr_) life_ = other.life_;
  }

  explicit operator bool() const { return ptr_ && life_->alive; }
  T& get() const {
    if (!*this) ThrowAbsent(life_.get(), "reference");
    return *ptr_;
  }
  T* operator->() const { return &get(); }
  T& operator*() const { return get(); }
  // The target, or nullptr when absent.
  T* TryGet() const { return *this ? ptr_ : nullptr; }

  // Two handles are equal when both are absent or both hold the same live target.
  friend bool operator==(const Ref& a, const Ref& b) { return a.TryGet() == b.TryGet(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

 private:
  template <class U>
  friend class Ref;
  T* ptr_ = nullptr;
  std::shared_ptr<Life> life_;
};

}  // namespace contrail
