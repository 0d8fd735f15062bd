#pragma once

#include "engine/mvc/Command.h"
#include "engine/mvc/Notification.h"
#include "engine/mvc/Observer.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine::mvc {

class Facade;
class View;

// The command bindings: each bound name has one observer in the view, which creates a new
// command from the name's factory for every notification.
class Controller {
 public:
  using Factory = std::function<std::unique_ptr<Command>()>;

  Controller(View& view, Facade& facade);

  // Binding a bound name again replaces its factory and keeps its place in the delivery order.
  void RegisterCommand(const std::string& name, Factory factory);
  bool HasCommand(const std::string& name) const;
  void RemoveCommand(const std::string& name);

 private:
  struct Binding {
    Factory factory;
    std::shared_ptr<Observer> observer;
  };

  void ExecuteCommand(const Notification& notification) const;

  View& view_;
  Facade& facade_;
  std::unordered_map<std::string, Binding> bindings_;
};

}  // namespace engine::mvc
