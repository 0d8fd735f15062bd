#pragma once

#include "game/services/AnalyticsSink.h"
#include "game/services/EventMap.h"

#include <string>
#include <vector>

namespace drovelGame {

// Keeps every event it is handed, in order, for tests and for runs without an analytics service.
class RecordingAnalyticsSink : public AnalyticsSink {
 public:
  enum class Kind { Map, Bare, Label, Tagged, TaggedValue, LevelStart, LevelFinish, LevelFail };

  struct Record {
    Kind kind = Kind::Bare;
    std::string name;               // event name, event id or level text
    EventMap fields;                // Map
    std::vector<std::string> args;  // Tagged, TaggedValue
    std::string label;              // Label
    int value = 0;                  // TaggedValue
  };

  void MapEvent(const std::string& eventName, const EventMap& fields) override;
  void Event(const std::string& eventID) override;
  void EventWithLabel(const std::string& eventID, const std::string& label) override;
  void TaggedEvent(const std::string& eventID, const std::vector<std::string>& args) override;
  void TaggedEventWithValue(const std::string& eventID, const std::vector<std::string>& args, int value) override;
  void LevelStarted(const std::string& levelID) override;
  void LevelFinished(const std::string& levelID) override;
  void LevelFailed(const std::string& levelID) override;

  const std::vector<Record>& Records() const { return records_; }
  // The map events' names, in order.
  std::vector<std::string> MapEventNames() const;
  // The fields of the last map event named `eventName`; null when none was recorded.
  const EventMap* LastMap(const std::string& eventName) const;
  void Clear() { records_.clear(); }

 private:
  Record& Add(Kind kind, const std::string& name);

  std::vector<Record> records_;
};

}  // namespace drovelGame
