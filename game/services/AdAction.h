#pragma once

#include "game/services/AdEventListen.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine {
class MainThreadDispatcher;
}

namespace drovelGame {

// Receives the results of the placements it is mapped to. A backend reports into the sink's event
// set from the SDK's own thread: a sink only notes what it must there, and hands everything that
// touches the game (completions, counters, the manager, retry timers) to the main thread of the
// world that was current when it was made, in the order it was handed. What was handed runs only
// while that world and the sink itself still live, so a result after a reset recreates nothing.
class AdAction : public std::enable_shared_from_this<AdAction> {
 public:
  using Completion = std::function<void(bool)>;

  virtual ~AdAction() = default;
  AdAction(const AdAction&) = delete;
  AdAction& operator=(const AdAction&) = delete;

  // A new sink of class T, its event set (for kinds that have one) reporting into it. The event
  // set holds the sink weakly, so reports after the sink is gone are dropped.
  template <class T>
  static std::shared_ptr<T> Create() {
    std::shared_ptr<T> sink(new T());
    sink->Wire();
    return sink;
  }

  // Null for a kind whose sink keeps no events.
  const std::shared_ptr<AdEventListen>& Adevent() const { return _event; }
  // A request waiting for the answer of the next show of placement `id`: `callback` (which may be
  // empty) runs on the main thread when that show ends. Requests of one placement are answered in
  // the order they came, each once.
  void onComplete(const std::string& id, Completion callback);
  float reloadTime() const { return _reloadTime; }

  // Called from the SDK's thread; empty in the base.
  virtual void OnLoad(const std::string& id) { (void)id; }
  virtual void OnClick(const std::string& id) { (void)id; }
  virtual void OnClose(const std::string& id) { (void)id; }
  virtual void OnShow(const std::string& id) { (void)id; }
  virtual void OnReward(const std::string& id, const std::string& type, float amount) {
    (void)id;
    (void)type;
    (void)amount;
  }
  virtual void OnError(const std::string& id, const std::string& msg) {
    (void)id;
    (void)msg;
  }

 protected:
  AdAction();

  // Called once by Create; the default keeps no event set.
  virtual void Wire() {}
  // An event set whose slots call this sink's operations; `withReward` binds OnReward too.
  void BindEvents(bool withReward);

  // The oldest request waiting on `id`, taken so that it is answered once; none when none waits.
  std::optional<Completion> TakeRequest(const std::string& id);
  // Safe from any thread; dropped with a warning when the sink's world is gone (or it had none).
  void ToMainThread(std::function<void()> task) const;
  // On the main thread, `load` runs after the reload time of game time, while the sink lives.
  void RetryLater(std::function<void()> load) const;

  bool _isLoade = false;
  float _reloadTime = 10;
  std::shared_ptr<AdEventListen> _event;

 private:
  struct Request {
    std::string id;
    Completion onComplete;
  };

  mutable std::mutex mutex_;
  std::deque<Request> requests_;
  std::weak_ptr<engine::MainThreadDispatcher> dispatcher_;
};

}  // namespace drovelGame
