#pragma once

#include "engine/core/Resources.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Parsed assets by resource path, loaded once and shared. The key includes the asset root, so
// that a test pointing the resources elsewhere never sees another root's assets. Failed loads
// are not kept: a later call tries again.
template <typename T>
class AssetCache {
 public:
  template <typename Loader>
  std::shared_ptr<const T> Get(std::string_view path, Loader&& load) {
    std::string key = Resources::Root() + "/" + std::string(path);
    if (auto found = entries_.find(key); found != entries_.end()) return found->second;
    std::shared_ptr<const T> loaded = load(path);
    if (loaded) entries_.emplace(std::move(key), loaded);
    return loaded;
  }
  void Clear() { entries_.clear(); }

 private:
  std::unordered_map<std::string, std::shared_ptr<const T>> entries_;
};

}  // namespace engine
