#pragma once

#include "engine/mvc/Proxy.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine::mvc {

// The proxies by name.
class Model {
 public:
  // False, keeping the first, when the name is taken.
  bool RegisterProxy(std::unique_ptr<Proxy> proxy);
  Proxy* RetrieveProxy(const std::string& name) const;
  bool HasProxy(const std::string& name) const;
  // Null when the name is unknown.
  std::unique_ptr<Proxy> RemoveProxy(const std::string& name);

 private:
  std::unordered_map<std::string, std::unique_ptr<Proxy>> proxies_;
};

}  // namespace engine::mvc
