/*
 * Turns the parser's callbacks into filled records by means of a small state machine. where_ moves
 * from Outside to Table at the opening bracket, to Record at each object, to ArrayField inside an
 * array member and to Done at the final bracket. key picks the target field, and the value
 * callbacks wrap what they get in a ConfigScalar and hand it to Scalar, which stores it through
 * field_. Callbacks return false to stop the parser, and the first message is kept for Error. A
 * reader serves one text, since its state is not reset between reads.
 */
#include "game/core/config/RecordReader.h"

#include <fmt/format.h>

#include <exception>
#include <limits>
#include <type_traits>

namespace drovelGame {

// One scalar of the JSON text, as the fields take it.
struct ConfigScalar {
  enum class Kind { Integer, Float, Text, Other };
  Kind kind = Kind::Other;
  // Meaningful only for Kind::Integer; fitsInt then tells whether the value can be narrowed to int
  // without loss.
  long long integer = 0;
  bool fitsInt = false;
  double number = 0;
  // Points at the parser's own string, so it may be used only during the callback that delivers
  // it.
  std::string* text = nullptr;
};

namespace {

using Value = ConfigScalar;

// Fills number as well, so that a JSON integer such as 3 can also go into a double field.
Value Integer(long long value) {
  Value v;
  v.kind = Value::Kind::Integer;
  v.integer = value;
  v.fitsInt = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  v.number = static_cast<double>(value);
  return v;
}

// Takes only numbers written as integers within int's range: 3.0 arrives as a Float and 2147483648
// does not fit, so both are refused rather than rounded or wrapped.
bool Take(const Value& value, int& field) {
  if (value.kind != Value::Kind::Integer || !value.fitsInt) return false;
  field = static_cast<int>(value.integer);
  return true;
}

bool Take(const Value& value, double& field) {
  if (value.kind != Value::Kind::Integer && value.kind != Value::Kind::Float) return false;
  field = value.number;
  return true;
}

// Moves the text out of the parser's buffer instead of copying it, so a value can be taken only
// once.
bool Take(const Value& value, std::string& field) {
  if (value.kind != Value::Kind::Text) return false;
  field = std::move(*value.text);
  return true;
}

// Words the type for WrongType from the alternative field_ holds, so the message follows the
// record's declaration.
const char* Expected(const RecordReaderBase::Field& field) {
  return std::visit(
      [](auto target) -> const char* {
        using T = std::remove_pointer_t<decltype(target)>;
        if constexpr (std::is_same_v<T, int>) return "an integer";
        else if constexpr (std::is_same_v<T, double>) return "a number";
        else if constexpr (std::is_same_v<T, std::string>) return "a text";
        else if constexpr (std::is_same_v<T, std::vector<int>>) return "an array of integers";
        else if constexpr (std::is_same_v<T, std::vector<double>>) return "an array of numbers";
        else if constexpr (std::is_same_v<T, std::vector<std::string>>) return "an array of texts";
        else return "nothing";
      },
      field);
}

}  // namespace

// An empty array succeeds with no records. Exceptions thrown while parsing become an error message
// here and do not reach the caller.
bool RecordReaderBase::Read(const std::string& text) {
  try {
    const bool parsed = nlohmann::json::sax_parse(text, this);
    if (parsed && where_ != Where::Done) return Fail("expected an array of records");
    return parsed && error_.empty();
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
}

// Keeps the first message, because later ones may only follow from it. It returns false so that a
// callback can fail and stop the parser in one statement.
bool RecordReaderBase::Fail(std::string message) {
  if (error_.empty()) error_ = std::move(message);
  return false;
}

bool RecordReaderBase::WrongType() {
  return Fail(fmt::format("row {}, member {}: expected {}", row_, member_, Expected(field_)));
}

bool RecordReaderBase::Scalar(const Value& value) {
  // This test must come first: where_ stays Record while an unknown member is skipped, so values
  // nested in it would otherwise be handled as the record's own.
  if (skipping_ > 0) return true;
  switch (where_) {
    case Where::Outside:
    case Where::Done:
      return Fail("expected an array of records");
    case Where::Table:
      return Fail(fmt::format("row {}: expected an object", row_));
    case Where::Record:
      return std::visit(
          [&](auto target) {
            using T = std::remove_pointer_t<decltype(target)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
              return true;  // an unknown member
            } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double> ||
                                 std::is_same_v<T, std::string>) {
              return Take(value, *target) || WrongType();
            } else {
              return WrongType();
            }
          },
          field_);
    case Where::ArrayField:
      return std::visit(
          [&](auto target) {
            using T = std::remove_pointer_t<decltype(target)>;
            if constexpr (std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<double>> ||
                          std::is_same_v<T, std::vector<std::string>>) {
              // Each element goes through the same Take as a single value, so one 1.5 in an array
              // of integers stops the reading.
              typename T::value_type item{};
              if (!Take(value, item)) return WrongType();
              target->push_back(std::move(item));
              return true;
            } else {
              return WrongType();
            }
          },
          field_);
  }
  return false;
}

// A null has Kind::Other, which no Take accepts: it is an error for a known member, not a way to
// ask for the default.
bool RecordReaderBase::null() { return Scalar(Value{}); }

bool RecordReaderBase::boolean(bool) { return Scalar(Value{}); }

bool RecordReaderBase::number_integer(number_integer_t value) { return Scalar(Integer(value)); }

// The parser reports non-negative integers here, so this is the usual path for whole numbers. A
// value above the long long range would turn negative in the cast; passed on as a Float, it can
// still fill a double field but never an int.
bool RecordReaderBase::number_unsigned(number_unsigned_t value) {
  if (value > static_cast<number_unsigned_t>(std::numeric_limits<long long>::max())) {
    Value huge;
    huge.kind = Value::Kind::Float;
    huge.number = static_cast<double>(value);
    return Scalar(huge);
  }
  return Scalar(Integer(static_cast<long long>(value)));
}

bool RecordReaderBase::number_float(number_float_t value, const string_t&) {
  Value v;
  v.kind = Value::Kind::Float;
  v.number = value;
  return Scalar(v);
}

bool RecordReaderBase::string(string_t& value) {
  Value v;
  v.kind = Value::Kind::Text;
  v.text = &value;
  return Scalar(v);
}

bool RecordReaderBase::binary(binary_t&) { return Scalar(Value{}); }

bool RecordReaderBase::start_object(std::size_t) {
  if (skipping_ > 0) {
    ++skipping_;
    return true;
  }
  switch (where_) {
    case Where::Table:
      BeginRecord();
      where_ = Where::Record;
      return true;
    case Where::Record:
      if (std::holds_alternative<std::monostate>(field_)) {
        // Starts the depth count for an unknown member. For {"a": [1]} as its value, skipping_
        // goes 1, 2, 1, 0, and normal reading resumes at the next key.
        skipping_ = 1;
        return true;
      }
      return WrongType();
    case Where::ArrayField:
      return WrongType();
    default:
      return Fail("expected an array of records");
  }
}

bool RecordReaderBase::key(string_t& name) {
  // Keys inside a skipped value must not change field_ or member_, as they may share a name with a
  // real field of the record.
  if (skipping_ == 0 && where_ == Where::Record) {
    field_ = FindField(name);
    member_ = name;
  }
  return true;
}

bool RecordReaderBase::end_object() {
  if (skipping_ > 0) {
    --skipping_;
    return true;
  }
  // The record is handed over before row_ advances, so row_ is the 0-based index of the record
  // being read whenever an error names it. field_ is cleared because it points into the record
  // just finished.
  EndRecord();
  ++row_;
  field_ = std::monostate{};
  where_ = Where::Table;
  return true;
}

bool RecordReaderBase::start_array(std::size_t) {
  if (skipping_ > 0) {
    ++skipping_;
    return true;
  }
  switch (where_) {
    case Where::Outside:
      where_ = Where::Table;
      return true;
    case Where::Table:
      return Fail(fmt::format("row {}: expected an object", row_));
    case Where::Record:
      return std::visit(
          [&](auto target) {
            using T = std::remove_pointer_t<decltype(target)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
              skipping_ = 1;
              return true;
            } else if constexpr (std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<double>> ||
                                 std::is_same_v<T, std::vector<std::string>>) {
              // Drops the field's default elements, and those of an earlier member with the same
              // name, so the last array in the text replaces rather than extends them.
              target->clear();
              where_ = Where::ArrayField;
              return true;
            } else {
              return WrongType();
            }
          },
          field_);
    case Where::ArrayField:
      return WrongType();
    case Where::Done:
      return Fail("expected an array of records");
  }
  return false;
}

bool RecordReaderBase::end_array() {
  if (skipping_ > 0) {
    --skipping_;
    return true;
  }
  // An array that closes outside a field is the table itself, so nothing but the end of the text
  // may follow.
  where_ = where_ == Where::ArrayField ? Where::Record : Where::Done;
  return true;
}

bool RecordReaderBase::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
  return Fail(error.what());
}

}  // namespace drovelGame
