#pragma once

#include <cstdint>

namespace engine {

// Asks the memory for the cache lines of `bytes` (at most four lines' worth) from `at`; never
// reads them, and counts in plain numbers, as the bytes need not all belong to one object.
// Unrolled: a line asked for twice costs less than a loop.
template <uintptr_t bytes>
void PrefetchLines(const void* at) {
  static_assert(bytes > 0 && bytes <= 4 * 64);
  const auto from = reinterpret_cast<uintptr_t>(at);
  __builtin_prefetch(reinterpret_cast<const void*>(from));
  if constexpr (bytes > 64) __builtin_prefetch(reinterpret_cast<const void*>(from + 64));
  if constexpr (bytes > 128) __builtin_prefetch(reinterpret_cast<const void*>(from + 128));
  __builtin_prefetch(reinterpret_cast<const void*>(from + bytes - 1));
}

}  // namespace engine
