/*
 * Keeps the proxies in a map that owns them and hands out raw pointers, valid until the proxy is
 * destroyed.
 */
#include "engine/mvc/Model.h"

#include <utility>

namespace engine::mvc {

bool Model::RegisterProxy(std::unique_ptr<Proxy> proxy) {
  // The proxy must not be null; the facade checks that before calling.
  const std::string name = proxy->GetProxyName();
  return proxies_.try_emplace(name, std::move(proxy)).second;
}

Proxy* Model::RetrieveProxy(const std::string& name) const {
  auto found = proxies_.find(name);
  return found == proxies_.end() ? nullptr : found->second.get();
}

bool Model::HasProxy(const std::string& name) const { return proxies_.contains(name); }

std::unique_ptr<Proxy> Model::RemoveProxy(const std::string& name) {
  auto found = proxies_.find(name);
  if (found == proxies_.end()) return nullptr;
  // Ownership moves out first, because erasing the entry would otherwise destroy the proxy.
  std::unique_ptr<Proxy> proxy = std::move(found->second);
  proxies_.erase(found);
  return proxy;
}

}  // namespace engine::mvc
