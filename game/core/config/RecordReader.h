#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace drovelGame {

// Fills a record's fields from one JSON object, field by field through the record's Visit().
// A missing member keeps the field's default; a member of the wrong type is an error, named with
// the member, and the first one is kept in Error().
class RecordReader {
 public:
  explicit RecordReader(const nlohmann::json& object) : object_(object) {}

  void operator()(const char* name, int& field);
  void operator()(const char* name, double& field);
  void operator()(const char* name, std::string& field);
  void operator()(const char* name, std::vector<int>& field);
  void operator()(const char* name, std::vector<double>& field);
  void operator()(const char* name, std::vector<std::string>& field);

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

 private:
  const nlohmann::json* Member(const char* name) const;
  void Fail(const char* name, const char* expected);

  template <typename T>
  void ReadArray(const char* name, std::vector<T>& field, bool (*accepts)(const nlohmann::json&),
                 T (*convert)(const nlohmann::json&), const char* expected);

  const nlohmann::json& object_;
  std::string error_;
};

}  // namespace drovelGame
