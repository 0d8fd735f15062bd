#pragma once

#include <utility>

namespace engine {

// Run-time state of a component that a copy must not inherit (a clone starts fresh, as a newly
// instantiated object does): copying yields a default-constructed value.
template <typename T>
struct ResetOnCopy {
  T value{};

  ResetOnCopy() = default;
  ResetOnCopy(const ResetOnCopy&) {}
  ResetOnCopy& operator=(const ResetOnCopy&) {
    value = T{};
    return *this;
  }

  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
  T& operator*() { return value; }
  const T& operator*() const { return value; }
};

}  // namespace engine
