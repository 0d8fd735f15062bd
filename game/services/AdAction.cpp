#include "game/services/AdAction.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"

namespace drovelGame {

AdAction::AdAction() {
  if (engine::World* world = engine::World::Current()) dispatcher_ = &world->dispatcher();
}

void AdAction::onComplete(Completion callback) {
  std::lock_guard lock(mutex_);
  _onComplete = std::move(callback);
}

AdAction::Completion AdAction::CurrentCompletion() const {
  std::lock_guard lock(mutex_);
  return _onComplete;
}

void AdAction::BindEvents(bool withReward) {
  auto event = std::make_shared<AdEventListen>();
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
  if (!dispatcher_) {
    engine::log::Warn("AdAction has no main thread, dropped a result");
    return;
  }
  dispatcher_->Post(std::move(task));
}

void AdAction::RetryLater(std::function<void()> load) const {
  ToMainThread([seconds = _reloadTime, load = std::move(load)] {
    if (engine::World* world = engine::World::Current()) world->timers().Once(seconds, load);
  });
}

}  // namespace drovelGame
