#pragma once

#include <string>
#include <utility>
#include <vector>

namespace drovelGame {

// The fields of a map event: text keys and values in the order of their first insertion, so that
// the forwarder's parallel key and value arrays come out in a fixed order. Setting a key again
// replaces its value in place.
class EventMap {
 public:
  using Entry = std::pair<std::string, std::string>;

  void Set(const std::string& key, std::string value);
  // The value of `key`, or null when it was never set.
  const std::string* Find(const std::string& key) const;
  const std::vector<Entry>& Entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }

  bool operator==(const EventMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace drovelGame
