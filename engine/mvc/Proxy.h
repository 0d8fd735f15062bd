#pragma once

#include "engine/mvc/Notifier.h"

#include <string>

namespace engine::mvc {

// A named holder of data; game proxies derive and keep their own fields.
class Proxy : public Notifier {
 public:
  explicit Proxy(std::string name);

  const std::string& GetProxyName() const { return name_; }

  // Called by the facade once the proxy is registered; the default does nothing.
  virtual void OnRegister() {}
  // Called by the facade when the proxy is removed, while it can still send; the default does
  // nothing.
  virtual void OnRemove() {}

 private:
  std::string name_;
};

}  // namespace engine::mvc
