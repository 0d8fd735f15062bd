#pragma once

#include "engine/mvc/Body.h"
#include "engine/mvc/Command.h"
#include "engine/mvc/Controller.h"
#include "engine/mvc/Mediator.h"
#include "engine/mvc/Model.h"
#include "engine/mvc/Notification.h"
#include "engine/mvc/Proxy.h"
#include "engine/mvc/View.h"

#include <concepts>
#include <memory>
#include <string>

namespace engine::mvc {

// The single entry to the proxies, the mediators and the command bindings. It owns the proxies
// and mediators it registers. A game facade derives and registers its proxies, then its
// commands, in its constructor. Delivery is synchronous and re-entrant: commands and mediators
// observing a name run in the order they were registered, and a handler may send again.
class Facade {
 public:
  Facade();
  virtual ~Facade() = default;
  Facade(const Facade&) = delete;
  Facade& operator=(const Facade&) = delete;

  // False, keeping the first, when the name is taken.
  bool RegisterProxy(std::unique_ptr<Proxy> proxy);
  Proxy* RetrieveProxy(const std::string& name) const;
  // Null when there is no proxy of that name or it is not a T.
  template <class T>
  T* RetrieveProxyAs(const std::string& name) const {
    return dynamic_cast<T*>(RetrieveProxy(name));
  }
  bool HasProxy(const std::string& name) const;
  // Calls OnRemove and hands the proxy back; null when the name is unknown.
  std::unique_ptr<Proxy> RemoveProxy(const std::string& name);

  // False, keeping the first, when the name is taken.
  bool RegisterMediator(std::unique_ptr<Mediator> mediator);
  Mediator* RetrieveMediator(const std::string& name) const;
  template <class T>
  T* RetrieveMediatorAs(const std::string& name) const {
    return dynamic_cast<T*>(RetrieveMediator(name));
  }
  bool HasMediator(const std::string& name) const;
  // Stops the mediator observing, calls OnRemove and hands it back; null when the name is
  // unknown. Shared because a send in progress keeps the mediator alive until it ends.
  std::shared_ptr<Mediator> RemoveMediator(const std::string& name);

  // Every notification of the name runs a new T.
  template <class T>
  requires std::derived_from<T, Command> && std::default_initializable<T>
  void RegisterCommand(const std::string& name) {
    RegisterCommand(name, [] { return std::make_unique<T>(); });
  }
  // Every notification of the name runs a new command made by the factory; binding a bound
  // name again replaces the factory.
  void RegisterCommand(const std::string& name, Controller::Factory factory);
  bool HasCommand(const std::string& name) const;
  void RemoveCommand(const std::string& name);

  // A name that nobody observes is dropped silently.
  void SendNotification(const std::string& name, Body body = {}, const std::string& type = {});
  void NotifyObservers(const Notification& notification);

 private:
  Model model_;
  View view_;
  Controller controller_;
};

}  // namespace engine::mvc
