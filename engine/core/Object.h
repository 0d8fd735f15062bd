#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

// The lives of the engine's objects: a generation count per slot, the slots side by side. A slot's
// count moves on when its object is freed and the slot is handed to a later object, so a reference
// that remembers its object's slot and count tells a live object from a freed one by reading one
// number next to thousands of others, not a count kept apart for each object. Objects are made
// and freed on the main thread.
class Lives {
 public:
  // A slot for a new object.
  static uint32_t Open();
  // The object in `slot` is freed.
  static void Close(uint32_t slot);
  static uint32_t Generation(uint32_t slot) { return *Count(slot); }
  // Where the count is kept (it never moves), for asking the memory for it ahead of a read.
  static const void* Where(uint32_t slot) { return Count(slot); }

 private:
  static constexpr uint32_t kChunkBits = 14, kChunks = 1u << 12;  // 2^26 slots, by 16,384
  static uint32_t* Count(uint32_t slot) { return &chunks_[slot >> kChunkBits][slot & ((1u << kChunkBits) - 1)]; }

  // Never freed: objects that outlive the program's statics still close their slots.
  static inline uint32_t* chunks_[kChunks] = {};
  static inline uint32_t* free_ = nullptr;  // slots to hand out again, the last freed on top
  static inline uint32_t size_ = 0, freeCount_ = 0, freeCapacity_ = 0;
};

// Base of everything a weak `Ref` can point to.
class Object {
 public:
  Object() : lifeSlot_(Lives::Open()) {}
  // A copy is a new object with a life of its own.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { Lives::Close(lifeSlot_); }

  uint32_t lifeSlot() const { return lifeSlot_; }

 private:
  uint32_t lifeSlot_;
};

// A weak reference to an engine object: reads as null once the object is freed.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) {
    if (object) {
      slot_ = object->lifeSlot();
      generation_ = Lives::Generation(slot_);
    }
  }
  template <typename U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return object_ && Lives::Generation(slot_) == generation_ ? object_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* object_ = nullptr;
  uint32_t slot_ = 0, generation_ = 0;
};

}  // namespace engine
