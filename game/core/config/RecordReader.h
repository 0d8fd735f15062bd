#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace drovelGame {

struct ConfigScalar;

// Reads a config table's JSON text, an array of objects, straight into records as the parser goes
// (no document tree: start-up reads every table, and building the tree first costs twice the time).
// A member is matched to the field of the same name; a missing member keeps the field's default,
// an unknown one is skipped, and one of the wrong type stops the reading with an error naming the
// row and the member. Typed by the record through RecordReader<T>.
class RecordReaderBase : public nlohmann::json_sax<nlohmann::json> {
 public:
  using Field = std::variant<std::monostate, int*, double*, std::string*, std::vector<int>*, std::vector<double>*,
                             std::vector<std::string>*>;

  // False on any error, with the message (a JSON syntax error as the parser words it).
  bool Read(const std::string& text);
  const std::string& Error() const { return error_; }

  bool null() override;
  bool boolean(bool value) override;
  bool number_integer(number_integer_t value) override;
  bool number_unsigned(number_unsigned_t value) override;
  bool number_float(number_float_t value, const string_t& text) override;
  bool string(string_t& value) override;
  bool binary(binary_t& value) override;
  bool start_object(std::size_t elements) override;
  bool key(string_t& name) override;
  bool end_object() override;
  bool start_array(std::size_t elements) override;
  bool end_array() override;
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) override;

 protected:
  // A new record starts; the member `name` of the current record; the record is complete.
  virtual void BeginRecord() = 0;
  virtual Field FindField(std::string_view name) = 0;
  virtual void EndRecord() = 0;

 private:
  enum class Where { Outside, Table, Record, ArrayField, Done };

  bool Scalar(const ConfigScalar& value);
  bool Fail(std::string message);
  bool WrongType();

  Where where_ = Where::Outside;
  int skipping_ = 0;  // nesting depth inside an unknown member's array or object value
  int row_ = 0;
  std::string member_;
  Field field_;
  std::string error_;
};

template <typename T>
class RecordReader final : public RecordReaderBase {
 public:
  explicit RecordReader(std::vector<T>& rows) : rows_(rows) {}

 private:
  // Points a Field at the record's member of a given name.
  struct Finder {
    std::string_view name;
    Field found;

    template <typename F>
    void operator()(const char* fieldName, F& field) {
      if (std::holds_alternative<std::monostate>(found) && name == fieldName) found = &field;
    }
  };

  void BeginRecord() override { record_ = T{}; }
  Field FindField(std::string_view name) override {
    Finder finder{name, {}};
    record_.Visit(finder);
    return finder.found;
  }
  void EndRecord() override { rows_.push_back(std::move(record_)); }

  std::vector<T>& rows_;
  T record_{};
};

}  // namespace drovelGame
