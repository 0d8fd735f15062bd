/*
 * Supplies a mediator and a command that log each notification to a journal owned by the test.
 * Both hold the journal by reference, so it must outlive every use of them. As all of them append
 * to one vector, a test can read the order of delivery across several observers.
 */
#pragma once

#include "engine/mvc/Command.h"
#include "engine/mvc/Mediator.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::mvc::fakes {

// Writes "<name>:<notification>" to a shared journal for each notification it receives, then runs
// an optional handler; raises a flag when destroyed.
class ScriptedMediator : public Mediator {
 public:
  using Handler = std::function<void(ScriptedMediator& self, const Notification& notification)>;

  // The optional flag may be null, and so may the handler, which is then skipped. A flag that is
  // given must outlive the mediator.
  ScriptedMediator(std::string name, std::vector<std::string> interests, std::vector<std::string>& journal,
                   Handler handler = {}, bool* destroyed = nullptr)
      : Mediator(std::move(name)),
        interests_(std::move(interests)),
        journal_(journal),
        handler_(std::move(handler)),
        destroyed_(destroyed) {}
  ~ScriptedMediator() override {
    if (destroyed_) *destroyed_ = true;
  }

  std::vector<std::string> ListNotificationInterests() const override { return interests_; }
  void HandleNotification(const Notification& notification) override {
    // Written before the handler runs, so entries of nested sends come after this one.
    journal_.push_back(GetMediatorName() + ":" + notification.GetName());
    // The handler receives the mediator because it is created before the mediator exists and could
    // not capture it.
    if (handler_) handler_(*this, notification);
  }

 private:
  std::vector<std::string> interests_;
  std::vector<std::string>& journal_;
  Handler handler_;
  bool* destroyed_;
};

// Writes "<tag>:<notification>" to a shared journal.
class JournalCommand : public Command {
 public:
  // The tag tells commands from different factories apart when both are bound to one name in turn.
  JournalCommand(std::vector<std::string>& journal, std::string tag = "command")
      : journal_(journal), tag_(std::move(tag)) {}
  void Execute(const Notification& notification) override { journal_.push_back(tag_ + ":" + notification.GetName()); }

 private:
  std::vector<std::string>& journal_;
  std::string tag_;
};

}  // namespace engine::mvc::fakes
