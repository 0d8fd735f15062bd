#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The stored preferences: ints, floats and texts under text keys, in one SQLite file.
// Every set is committed before it returns. A file that cannot be used is moved aside and replaced
// by an empty one; if no file can be had the values live in memory for the run. Nothing throws.
// One instance per file, used from one thread.
class KeyValueStore {
 public:
  // The alternatives' order is the kind's number in the file.
  enum class Kind { Int = 0, Float = 1, Text = 2 };
  using Value = std::variant<int, float, std::string>;
  struct Entry {
    std::string key;
    Value value;
    Kind kind() const { return static_cast<Kind>(value.index()); }
  };

  explicit KeyValueStore(const std::filesystem::path& path);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // A key missing or stored as another kind answers the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  // A set replaces whatever the key held, of any kind.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Sorted by the keys' bytes (for UTF-8, by code point).
  std::vector<std::string> Keys() const;
  std::vector<Entry> Entries() const;
  // {key: value} of every entry; floats keep their shortest decimal form. Texts are the stored
  // bytes: serialise with an error handler other than strict if they may not be valid UTF-8.
  nlohmann::json DumpJson() const;

  // False when the file could not be used and the values will be lost at exit.
  bool IsPersistent() const { return persistent_; }

 private:
  enum Statement { kSelect, kUpsert, kDelete, kDeleteAll, kEntries, kStatementCount };

  struct DatabaseCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  // Unusable: the file is there but is no store of ours, so it is moved aside. Unavailable: no
  // database can be had at that location now (missing folder, locked, out of memory).
  enum class OpenResult { Ok, Unusable, Unavailable };
  OpenResult Open(const std::string& location, std::string& reason);
  void Close();
  std::optional<Value> Find(std::string_view key) const;
  // Binds the key and the value, runs the statement and logs a failure.
  void Write(Statement which, std::string_view key, const Value* value);
  void LogFailure(std::string_view action, std::string_view key) const;

  std::string path_;
  bool persistent_ = false;
  // Declared before the statements so that they are finalized first.
  std::unique_ptr<sqlite3, DatabaseCloser> db_;
  std::array<StatementPtr, kStatementCount> statements_;
};

}  // namespace engine
