#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The live components one frame hook is called on, in the order they came alive. Most live
// components override no frame hook or are idle, so a pass over its own list reads only those it
// calls. A pass keeps the rule of one walk over every live component: a component that comes
// alive during the pass waits for the next one, and one put back during the pass (woken from
// idle) is called in it only when its place lies ahead of the pass.
class FrameList {
 public:
  // `order` is the component's place among the live ones, greater for later ones. Inserting one
  // already listed leaves it where it is.
  void Insert(Component& component, uint64_t order);
  void Erase(uint64_t order);

  // Calls `call(component)` for every component listed when the pass began, in order; `ahead` is
  // told of the component a few places further on, to fetch it early.
  template <typename Call, typename Ahead>
  void Run(uint64_t endOrder, Call call, Ahead ahead);

 private:
  struct Entry {
    Component* component;  // null once erased, until the list closes up
    uint64_t order;
  };
  static constexpr size_t kReadAhead = 4;

  void CloseGaps();

  std::vector<Entry> entries_;
  size_t gaps_ = 0;
  bool running_ = false;
  size_t cursor_ = 0;  // the entry a pass is at
};

template <typename Call, typename Ahead>
void FrameList::Run(uint64_t endOrder, Call call, Ahead ahead) {
  running_ = true;
  // Re-read every turn: an insertion behind the pass moves the entries, and the cursor with them.
  for (cursor_ = 0; cursor_ < entries_.size() && entries_[cursor_].order < endOrder; ++cursor_) {
    if (cursor_ + kReadAhead < entries_.size()) {
      if (Component* next = entries_[cursor_ + kReadAhead].component) ahead(*next);
    }
    if (Component* component = entries_[cursor_].component) call(*component);
  }
  running_ = false;
  // Closing the gaps moves every entry behind the first one: it waits until they are a quarter.
  if (gaps_ * 4 > entries_.size()) CloseGaps();
}

}  // namespace engine
