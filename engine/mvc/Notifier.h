#pragma once

#include "engine/mvc/Body.h"

#include <string>

namespace engine::mvc {

class Facade;

// Base of proxies, mediators and commands: lets them send through the facade they belong to.
// The facade attaches itself when it registers (or, for a command, creates) the object and
// detaches itself when it removes it, so a removed object never reaches a facade that is gone.
class Notifier {
 public:
  virtual ~Notifier() = default;

  // Dropped with a warning while the object belongs to no facade.
  void SendNotification(const std::string& name, Body body = {}, const std::string& type = {}) const;

 protected:
  Notifier() = default;
  Notifier(const Notifier&) = delete;
  Notifier& operator=(const Notifier&) = delete;

  // Null while the object belongs to no facade.
  Facade* GetFacade() const { return facade_; }

 private:
  friend class Facade;
  friend class Controller;

  Facade* facade_ = nullptr;
};

}  // namespace engine::mvc
