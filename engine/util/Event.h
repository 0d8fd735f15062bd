#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// An event with a listener list. Listeners may add and remove listeners, or destroy the event,
// while it is raised: the raise walks the list as it was when it began, skipping any listener
// removed since, and a listener added meanwhile first hears the next raise.
template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = uint64_t;  // 0 is never handed out

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { RemoveAll(); }

  // An empty listener is not added and gets id 0.
  Id Add(Listener listener) {
    if (!listener) return 0;
    slots_.push_back(std::make_shared<Slot>(Slot{++lastId_, std::move(listener), false}));
    return lastId_;
  }

  // False when no listener has the id.
  bool Remove(Id id) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->removed = true;
        slots_.erase(it);
        return true;
      }
    }
    return false;
  }

  void RemoveAll() {
    for (auto& slot : slots_) slot->removed = true;
    slots_.clear();
  }

  void Raise(Args... args) {
    // The snapshot keeps each listener alive while it runs, even if it removes itself; nothing of
    // the event is touched after it is taken. Most events have no listener or one, and are raised
    // every frame by the thousand: those take no list.
    if (slots_.empty()) return;
    if (slots_.size() == 1) {
      const std::shared_ptr<Slot> only = slots_.front();
      if (!only->removed) only->listener(args...);
      return;
    }
    const std::vector<std::shared_ptr<Slot>> snapshot = slots_;
    for (const auto& slot : snapshot) {
      if (!slot->removed) slot->listener(args...);
    }
  }

  size_t Count() const { return slots_.size(); }

 private:
  struct Slot {
    Id id;
    Listener listener;
    bool removed;
  };

  std::vector<std::shared_ptr<Slot>> slots_;
  Id lastId_ = 0;
};

}  // namespace engine
