#include "engine/core/Object.h"

#include <cstdlib>
#include <new>

namespace engine {

uint32_t Lives::Open() {
  // The slot freed last is handed out first: its count is likely still near in the memory.
  if (freeCount_ > 0) return free_[--freeCount_];
  const uint32_t chunk = size_ >> kChunkBits;
  if (chunk >= kChunks) throw std::bad_alloc();
  if (!chunks_[chunk]) {
    chunks_[chunk] = static_cast<uint32_t*>(std::calloc(size_t{1} << kChunkBits, sizeof(uint32_t)));
    if (!chunks_[chunk]) throw std::bad_alloc();
  }
  return size_++;
}

void Lives::Close(uint32_t slot) {
  ++*Count(slot);
  if (freeCount_ == freeCapacity_) {
    // A slot that cannot be kept for reuse is left closed: only its count is lost, never a life.
    const uint32_t capacity = freeCapacity_ ? freeCapacity_ * 2 : 4096;
    auto* grown = static_cast<uint32_t*>(std::realloc(free_, capacity * sizeof(uint32_t)));
    if (!grown) return;
    free_ = grown;
    freeCapacity_ = capacity;
  }
  free_[freeCount_++] = slot;
}

}  // namespace engine
