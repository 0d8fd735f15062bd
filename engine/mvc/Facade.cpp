/*
 * Forwards registration, lookup and sending to the model, view and controller, and adds the null
 * checks, warnings and life-cycle calls around them. A proxy or mediator is stored first, then
 * given its facade pointer, then told through OnRegister; removal takes it out of storage, calls
 * OnRemove and only then clears the pointer.
 */
#include "engine/mvc/Facade.h"

#include "engine/core/Log.h"

#include <utility>

namespace engine::mvc {

// The controller keeps a reference to view_, which is declared before it and so is built earlier
// and destroyed later.
Facade::Facade() : controller_(view_, *this) {}

bool Facade::RegisterProxy(std::unique_ptr<Proxy> proxy) {
  if (!proxy) {
    log::Warn("Proxy register is null");
    return false;
  }
  if (model_.HasProxy(proxy->GetProxyName())) {
    log::Warn("Proxy register is contain:{}", proxy->GetProxyName());
    return false;
  }
  // The raw pointer is taken before the move, which leaves proxy null.
  Proxy* registered = proxy.get();
  model_.RegisterProxy(std::move(proxy));
  registered->facade_ = this;
  registered->OnRegister();
  return true;
}

Proxy* Facade::RetrieveProxy(const std::string& name) const { return model_.RetrieveProxy(name); }

bool Facade::HasProxy(const std::string& name) const { return model_.HasProxy(name); }

std::unique_ptr<Proxy> Facade::RemoveProxy(const std::string& name) {
  std::unique_ptr<Proxy> proxy = model_.RemoveProxy(name);
  if (!proxy) return nullptr;
  // The facade pointer is still set here, so OnRemove can reach the other proxies and send.
  proxy->OnRemove();
  proxy->facade_ = nullptr;
  return proxy;
}

bool Facade::RegisterMediator(std::unique_ptr<Mediator> mediator) {
  if (!mediator) {
    log::Warn("Mediator register is null");
    return false;
  }
  // This shared copy keeps the mediator alive through the name warning and OnRegister, whatever
  // the view does with its own.
  std::shared_ptr<Mediator> registered = std::move(mediator);
  if (!view_.RegisterMediator(registered)) {
    log::Warn("Mediator register is contain:{}", registered->GetMediatorName());
    return false;
  }
  registered->facade_ = this;
  registered->OnRegister();
  return true;
}

Mediator* Facade::RetrieveMediator(const std::string& name) const { return view_.RetrieveMediator(name); }

bool Facade::HasMediator(const std::string& name) const { return view_.HasMediator(name); }

std::shared_ptr<Mediator> Facade::RemoveMediator(const std::string& name) {
  std::shared_ptr<Mediator> mediator = view_.RemoveMediator(name);
  if (!mediator) return nullptr;
  mediator->OnRemove();
  mediator->facade_ = nullptr;
  return mediator;
}

void Facade::RegisterCommand(const std::string& name, Controller::Factory factory) {
  // An empty std::function throws when called, so it is refused here rather than failing at the
  // first notification.
  if (!factory) {
    log::Warn("Command register is null:{}", name);
    return;
  }
  controller_.RegisterCommand(name, std::move(factory));
}

bool Facade::HasCommand(const std::string& name) const { return controller_.HasCommand(name); }

void Facade::RemoveCommand(const std::string& name) { controller_.RemoveCommand(name); }

void Facade::SendNotification(const std::string& name, Body body, const std::string& type) {
  NotifyObservers(Notification(name, std::move(body), type));
}

void Facade::NotifyObservers(const Notification& notification) { view_.NotifyObservers(notification); }

}  // namespace engine::mvc
