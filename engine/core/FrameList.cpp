#include "engine/core/FrameList.h"

#include <algorithm>

namespace engine {
namespace {

// The entry of `order`, or where it would go: the entries are in order, erased ones included.
template <typename Entries>
auto Find(Entries& entries, uint64_t order) {
  return std::lower_bound(entries.begin(), entries.end(), order,
                          [](const auto& entry, uint64_t wanted) { return entry.order < wanted; });
}

}  // namespace

void FrameList::Insert(Component& component, uint64_t order) {
  // Coming alive puts a component last; only waking from idle puts it between others.
  if (entries_.empty() || entries_.back().order < order) {
    entries_.push_back({&component, order});
    return;
  }
  const auto at = Find(entries_, order);
  if (at != entries_.end() && at->order == order) {
    if (!at->component) --gaps_;
    at->component = &component;
    return;
  }
  const size_t index = static_cast<size_t>(at - entries_.begin());
  entries_.insert(at, {&component, order});
  if (running_ && index <= cursor_) ++cursor_;  // behind the pass: it stays at the same entry
}

void FrameList::Erase(uint64_t order) {
  const auto at = Find(entries_, order);
  if (at == entries_.end() || at->order != order || !at->component) return;
  at->component = nullptr;  // closed up after a pass, so that a pass under way keeps its place
  ++gaps_;
}

void FrameList::CloseGaps() {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.component; });
  gaps_ = 0;
}

}  // namespace engine
