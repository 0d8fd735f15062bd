/*
 * Stores each analytics call as one record, in call order, so that it can be looked up afterwards.
 * The event methods go through Add, which sets the kind and name, and then fill in just the fields
 * their kind uses. The queries read the same list and change nothing.
 */
#include "game/services/RecordingAnalyticsSink.h"

namespace drovelGame {

void RecordingAnalyticsSink::MapEvent(const std::string& eventName, const EventMap& fields) {
  Add(Kind::Map, eventName).fields = fields;
}

void RecordingAnalyticsSink::Event(const std::string& eventID) { Add(Kind::Bare, eventID); }

void RecordingAnalyticsSink::EventWithLabel(const std::string& eventID, const std::string& label) {
  Add(Kind::Label, eventID).label = label;
}

void RecordingAnalyticsSink::TaggedEvent(const std::string& eventID, const std::vector<std::string>& args) {
  Add(Kind::Tagged, eventID).args = args;
}

void RecordingAnalyticsSink::TaggedEventWithValue(const std::string& eventID, const std::vector<std::string>& args,
                                                  int value) {
  Record& record = Add(Kind::TaggedValue, eventID);
  record.args = args;
  record.value = value;
}

void RecordingAnalyticsSink::LevelStarted(const std::string& levelID) { Add(Kind::LevelStart, levelID); }

void RecordingAnalyticsSink::LevelFinished(const std::string& levelID) { Add(Kind::LevelFinish, levelID); }

void RecordingAnalyticsSink::LevelFailed(const std::string& levelID) { Add(Kind::LevelFail, levelID); }

// The returned reference is good only until the next Add or Clear, because a growing vector moves
// its records; callers fill it in at once.
RecordingAnalyticsSink::Record& RecordingAnalyticsSink::Add(Kind kind, const std::string& name) {
  Record& record = records_.emplace_back();
  record.kind = kind;
  record.name = name;
  return record;
}

// Repeats are kept: map events "a", "b", "a" give three names.
std::vector<std::string> RecordingAnalyticsSink::MapEventNames() const {
  std::vector<std::string> names;
  for (const Record& record : records_) {
    if (record.kind == Kind::Map) names.push_back(record.name);
  }
  return names;
}

// Searches from the newest record back, so the first match is the latest. The pointer leads into
// the list and must not be kept past the next recorded event or Clear.
const EventMap* RecordingAnalyticsSink::LastMap(const std::string& eventName) const {
  for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
    // The kind is checked too, since a level or a bare event may carry the same name with no
    // fields.
    if (it->kind == Kind::Map && it->name == eventName) return &it->fields;
  }
  return nullptr;
}

}  // namespace drovelGame
