#pragma once

#include <memory>

namespace engine {

// Base of everything a weak `Ref` can point to. Its life token ends when the object is freed,
// so that stale references can be tested instead of dangling.
class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  // A copy is a new object with a life of its own.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  std::weak_ptr<const char> LifeToken() const { return life_; }

 private:
  std::shared_ptr<const char> life_;
};

// A weak reference to an engine object: reads as null once the object is freed.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) {
    if (object) life_ = object->LifeToken();
  }
  template <typename U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return life_.expired() ? nullptr : object_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const char> life_;
};

}  // namespace engine
