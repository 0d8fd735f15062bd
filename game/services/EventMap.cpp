/*
 * Keeps event fields in insertion order by searching the entries linearly, so a key stays unique
 * without an index.
 */
#include "game/services/EventMap.h"

#include <algorithm>

namespace drovelGame {

void EventMap::Set(const std::string& key, std::string value) {
  auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.first == key; });
  if (found != entries_.end()) {
    found->second = std::move(value);
  } else {
    entries_.emplace_back(key, std::move(value));
  }
}

const std::string* EventMap::Find(const std::string& key) const {
  auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.first == key; });
  // The pointer aims into the vector, so a later Set that adds a key can invalidate it.
  return found != entries_.end() ? &found->second : nullptr;
}

}  // namespace drovelGame
