#pragma once

#include <algorithm>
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
  ~Event() {
    RemoveAll();
    // Destroyed by a listener: every raise under way stops, and the outermost keeps the
    // listeners, the running ones among them, until it returns.
    Raising* outermost = raising_;
    for (Raising* raising = raising_; raising; raising = raising->outer) {
      raising->eventGone = true;
      outermost = raising;
    }
    if (outermost) outermost->kept = std::move(slots_);
  }

  // An empty listener is not added and gets id 0.
  Id Add(Listener listener) {
    if (!listener) return 0;
    slots_.push_back(std::make_unique<Slot>(Slot{++lastId_, std::move(listener), false}));
    return lastId_;
  }

  // False when no listener has the id.
  bool Remove(Id id) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
      Slot& slot = **it;
      if (slot.id != id || slot.removed) continue;
      slot.removed = true;
      if (raising_) {
        closeUp_ = true;  // the raise walks the list by place, and the listener may be running
      } else {
        slots_.erase(it);
      }
      return true;
    }
    return false;
  }

  void RemoveAll() {
    for (auto& slot : slots_) slot->removed = true;
    if (raising_) {
      closeUp_ = true;
    } else {
      slots_.clear();
    }
  }

  // Raised every frame by the thousand: a raise takes no copy of the list and counts no
  // references, it only notes that it is under way.
  void Raise(Args... args) {
    if (slots_.empty()) return;
    Raising raising(*this, raising_);
    raising_ = &raising;
    const size_t count = slots_.size();
    for (size_t i = 0; i < count; ++i) {
      const Slot& slot = *slots_[i];  // added listeners may move the list, never a listener
      if (!slot.removed) slot.listener(args...);
      if (raising.eventGone) return;  // nothing of the event may be touched
    }
  }

  size_t Count() const {
    return static_cast<size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const std::unique_ptr<Slot>& slot) { return !slot->removed; }));
  }

 private:
  struct Slot {
    Id id;
    Listener listener;
    bool removed;
  };
  // A raise under way, on its caller's stack; raises nest when a listener raises the event again.
  // It ends however the raise ends, a listener's exception included.
  struct Raising {
    Raising(Event& raised, Raising* under) : event(raised), outer(under) {}
    Raising(const Raising&) = delete;
    Raising& operator=(const Raising&) = delete;

    Event& event;
    Raising* outer;
    bool eventGone = false;
    std::vector<std::unique_ptr<Slot>> kept;  // the listeners of an event destroyed meanwhile

    ~Raising() {
      if (eventGone) return;
      event.raising_ = outer;
      if (outer || !event.closeUp_) return;
      event.closeUp_ = false;
      std::erase_if(event.slots_, [](const std::unique_ptr<Slot>& slot) { return slot->removed; });
    }
  };

  std::vector<std::unique_ptr<Slot>> slots_;
  Raising* raising_ = nullptr;
  bool closeUp_ = false;  // listeners were removed during a raise: they leave the list after it
  Id lastId_ = 0;
};

}  // namespace engine
