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
// Every set is committed before it returns, unless a Transaction groups it with others. A file
// whose contents are no store (corrupt, not a database, another program's table) is moved aside
// and replaced by an empty one. An intact file that cannot be written (read-only, another owner)
// is read and left untouched: its values live in memory for the run. If no file can be had at all
// the values start empty in memory. Nothing throws. One instance per file, used from one thread.
class KeyValueStore {
 public:
  // Groups every write made while it lives into one SQLite transaction (BEGIN IMMEDIATE ...
  // COMMIT), so that an operation changing several keys is stored whole or not at all, even when
  // the process dies in the middle. Rolled back, and logged, when a write inside failed or an
  // exception leaves the scope. Transactions nest: an inner one joins the outermost, which commits.
  // Reads inside see the writes made so far. The caller's own copies of the values are not
  // rolled back.
  class Transaction {
   public:
    explicit Transaction(KeyValueStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    KeyValueStore& store_;
    int uncaughtExceptions_;
  };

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

  // False when the file could not be written and the values will be lost at exit.
  bool IsPersistent() const { return persistent_; }
  // True while a Transaction is open.
  bool InTransaction() const { return transactionDepth_ > 0; }

 private:
  enum Statement { kSelect, kUpsert, kDelete, kDeleteAll, kEntries, kStatementCount };

  struct DatabaseCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  // Unusable: SQLite read the file and found no store of ours in it, so it is moved aside.
  // ReadOnly: an intact file that this process may read but not write. Unavailable: no database
  // can be had at that location now (missing folder, no permission, locked, out of memory).
  enum class OpenResult { Ok, Unusable, ReadOnly, Unavailable };
  OpenResult Open(const std::string& location, int flags, std::string& reason);
  // Creates the table if needed, prepares the statements and picks the journal.
  OpenResult Prepare(bool fileExisted, std::string& reason);
  // Copies the read-only file's values into a database in memory and serves them from there.
  bool OpenCopyInMemory(std::string& reason);
  void Close();
  void BeginTransaction();
  void EndTransaction(bool abandon);
  bool Execute(const char* sql);
  std::optional<Value> Find(std::string_view key) const;
  // Binds the key and the value, runs the statement and logs a failure.
  void Write(Statement which, std::string_view key, const Value* value);
  void LogFailure(std::string_view action, std::string_view key) const;

  std::string path_;
  bool persistent_ = false;
  int transactionDepth_ = 0;
  bool transactionOpen_ = false;    // BEGIN succeeded for the outermost Transaction
  bool transactionFailed_ = false;  // a write inside failed: the rest is skipped, all rolled back
  // Declared before the statements so that they are finalized first.
  std::unique_ptr<sqlite3, DatabaseCloser> db_;
  std::array<StatementPtr, kStatementCount> statements_;
};

}  // namespace engine
