/*
 * Carries ad reports over to the main thread and pairs each finished show with the callback
 * waiting for it. onComplete queues requests under the mutex and TakeRequest removes them by
 * placement. ToMainThread and RetryLater hand work on through the dispatcher caught at
 * construction.
 */
#include "game/services/AdAction.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"

#include <algorithm>

namespace drovelGame {

AdAction::AdAction() {
  if (engine::World* world = engine::World::Current()) dispatcher_ = world->dispatcherHandle();
}

void AdAction::onComplete(const std::string& id, Completion callback) {
  std::lock_guard lock(mutex_);
  requests_.push_back({id, std::move(callback)});
}

std::optional<AdAction::Completion> AdAction::TakeRequest(const std::string& id) {
  std::lock_guard lock(mutex_);
  // The search runs from the front, so the oldest match wins: with A, B, A queued, taking A leaves
  // B, A.
  const auto found = std::find_if(requests_.begin(), requests_.end(), [&](const Request& r) { return r.id == id; });
  if (found == requests_.end()) return std::nullopt;
  // Moved out before the erase destroys the entry. The caller runs it after the lock is released,
  // so a callback may queue a new request.
  Completion completion = std::move(found->onComplete);
  requests_.erase(found);
  return completion;
}

void AdAction::BindEvents(bool withReward) {
  auto event = std::make_shared<AdEventListen>();
  // Needs a shared_ptr to own the sink already, which is why Create calls Wire after construction.
  // A strong capture would form a cycle, since the sink owns the event set.
  const std::weak_ptr<AdAction> weak = weak_from_this();
  // Each slot reaches the sink only while it lives.
  auto forward = [weak](auto call) {
    return [weak, call](const auto&... args) {
      if (std::shared_ptr<AdAction> sink = weak.lock()) call(*sink, args...);
    };
  };
  event->OnLoad = forward([](AdAction& s, const std::string& id) { s.OnLoad(id); });
  event->OnClick = forward([](AdAction& s, const std::string& id) { s.OnClick(id); });
  event->OnShow = forward([](AdAction& s, const std::string& id) { s.OnShow(id); });
  event->OnClose = forward([](AdAction& s, const std::string& id) { s.OnClose(id); });
  event->OnError = forward([](AdAction& s, const std::string& id, const std::string& msg) { s.OnError(id, msg); });
  if (withReward) {
    event->OnReward = forward([](AdAction& s, const std::string& id, const std::string& type, float amount) {
      s.OnReward(id, type, amount);
    });
  }
  _event = std::move(event);
}

void AdAction::ToMainThread(std::function<void()> task) const {
  const std::shared_ptr<engine::MainThreadDispatcher> dispatcher = dispatcher_.lock();
  if (!dispatcher) {
    engine::log::Warn("AdAction has no main thread, dropped a result");
    return;
  }
  dispatcher->Post([self = weak_from_this(), task = std::move(task)] {
    // Tested again here because the sink may go between the post and the run.
    if (!self.expired()) task();
  });
}

void AdAction::RetryLater(std::function<void()> load) const {
  // The timer is started from a posted task because the world's timers are used on the main
  // thread.
  ToMainThread([self = weak_from_this(), seconds = _reloadTime, load = std::move(load)] {
    engine::World* world = engine::World::Current();
    if (!world) return;
    world->timers().Once(
        seconds,
        [self, load] {
          if (!self.expired()) load();
        },
        engine::Owner::World());
  });
}

}  // namespace drovelGame
