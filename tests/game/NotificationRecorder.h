#pragma once

#include "engine/mvc/Mediator.h"
#include "engine/mvc/Notification.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace drovelGame::testing {

// Hears the listed notifications and hands each to `record`, in the order they are sent: what a
// test keeps of them (names, bodies, counts) is the test's own.
class NotificationRecorder : public engine::mvc::Mediator {
 public:
  using Record = std::function<void(const engine::mvc::Notification&)>;

  NotificationRecorder(std::string mediatorName, std::vector<std::string> names, Record record)
      : Mediator(std::move(mediatorName)), names_(std::move(names)), record_(std::move(record)) {}

  std::vector<std::string> ListNotificationInterests() const override { return names_; }
  void HandleNotification(const engine::mvc::Notification& notification) override { record_(notification); }

 private:
  std::vector<std::string> names_;
  Record record_;
};

inline std::unique_ptr<NotificationRecorder> RecordNotifications(std::string mediatorName,
                                                                 std::vector<std::string> names,
                                                                 NotificationRecorder::Record record) {
  return std::make_unique<NotificationRecorder>(std::move(mediatorName), std::move(names), std::move(record));
}

// Keeps the names of the listed notifications, in order.
inline std::unique_ptr<NotificationRecorder> RecordNames(std::string mediatorName, std::vector<std::string> names,
                                                         std::vector<std::string>& sent) {
  return RecordNotifications(std::move(mediatorName), std::move(names),
                             [&sent](const engine::mvc::Notification& n) { sent.push_back(n.GetName()); });
}

}  // namespace drovelGame::testing
