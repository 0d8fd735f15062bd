#include "game/core/config/RecordReader.h"

#include <limits>

namespace drovelGame {
namespace {

using nlohmann::json;

bool IsInt(const json& value) {
  if (value.is_number_unsigned()) {
    return value.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max());
  }
  if (!value.is_number_integer()) return false;
  const long long number = value.get<long long>();
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}
bool IsNumber(const json& value) { return value.is_number(); }
bool IsString(const json& value) { return value.is_string(); }

int ToInt(const json& value) { return static_cast<int>(value.get<long long>()); }
double ToDouble(const json& value) { return value.get<double>(); }
std::string ToString(const json& value) { return value.get<std::string>(); }

}  // namespace

const json* RecordReader::Member(const char* name) const {
  const auto found = object_.find(name);
  return found == object_.end() ? nullptr : &*found;
}

void RecordReader::Fail(const char* name, const char* expected) {
  if (error_.empty()) error_ = std::string("member ") + name + ": expected " + expected;
}

void RecordReader::operator()(const char* name, int& field) {
  if (const json* value = Member(name)) {
    if (IsInt(*value)) field = ToInt(*value);
    else Fail(name, "an integer");
  }
}

void RecordReader::operator()(const char* name, double& field) {
  if (const json* value = Member(name)) {
    if (IsNumber(*value)) field = ToDouble(*value);
    else Fail(name, "a number");
  }
}

void RecordReader::operator()(const char* name, std::string& field) {
  if (const json* value = Member(name)) {
    if (IsString(*value)) field = ToString(*value);
    else Fail(name, "a text");
  }
}

template <typename T>
void RecordReader::ReadArray(const char* name, std::vector<T>& field,
                             bool (*accepts)(const json&), T (*convert)(const json&),
                             const char* expected) {
  const json* value = Member(name);
  if (!value) return;
  if (!value->is_array()) return Fail(name, expected);
  std::vector<T> items;
  items.reserve(value->size());
  for (const json& item : *value) {
    if (!accepts(item)) return Fail(name, expected);
    items.push_back(convert(item));
  }
  field = std::move(items);
}

void RecordReader::operator()(const char* name, std::vector<int>& field) {
  ReadArray(name, field, IsInt, ToInt, "an array of integers");
}

void RecordReader::operator()(const char* name, std::vector<double>& field) {
  ReadArray(name, field, IsNumber, ToDouble, "an array of numbers");
}

void RecordReader::operator()(const char* name, std::vector<std::string>& field) {
  ReadArray(name, field, IsString, ToString, "an array of texts");
}

}  // namespace drovelGame
