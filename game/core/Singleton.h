#pragma once

#include "engine/core/Log.h"

#include <memory>
#include <typeinfo>
#include <utility>

namespace drovelGame {

// Base of every singleton, so that the registry below can own instances of any type.
class SingletonBase {
 public:
  virtual ~SingletonBase() = default;
};

// Owns every singleton instance made so far. During play nothing is ever destroyed; tests call
// ResetAll to start from fresh instances, and the executable calls it once at exit so that the
// instances go in the reverse order of their making.
class Singletons {
 public:
  // Destroys every instance, the last made first; the next use of each type makes a new one.
  static void ResetAll();

 private:
  template <class T>
  friend class Singleton;
  using Forget = void (*)();
  static void Adopt(std::unique_ptr<SingletonBase> instance, Forget forget);
};

// One instance of T, made on first use through T's non-public default constructor. A manager
// derives from Singleton<Manager> and declares its constructor protected.
template <class T>
class Singleton : public SingletonBase {
 public:
  static T& Instance() {
    if (!instance_) {
      // Derived here so that T's constructor can stay protected.
      struct Made final : T {};
      Adopt(std::make_unique<Made>());
    }
    return *instance_;
  }

  // For tests: makes `standIn` (usually a recording subclass of T) the instance. Refused, and
  // logged, once an instance exists, because others may already hold a reference to it.
  static bool Install(std::unique_ptr<T> standIn) {
    if (instance_) {
      engine::log::Warn("Singleton already made, stand-in refused:{}", typeid(T).name());
      return false;
    }
    Adopt(std::move(standIn));
    return true;
  }

 protected:
  Singleton() = default;

 private:
  static void Adopt(std::unique_ptr<T> made) {
    instance_ = made.get();
    Singletons::Adopt(std::move(made), [] { instance_ = nullptr; });
  }

  static inline T* instance_ = nullptr;
};

}  // namespace drovelGame
