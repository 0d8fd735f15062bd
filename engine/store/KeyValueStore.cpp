#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <exception>
#include <limits>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kMemory = ":memory:";

// The kind column is the variant's index; the value column has no declared type, so SQLite keeps
// each value in the storage class it was bound with.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

constexpr std::array<const char*, 5> kStatementSql = {
    "SELECT kind, value FROM prefs WHERE key = ?1",
    "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
    "SELECT key, kind, value FROM prefs ORDER BY key",
};

// Resets a cached statement and drops its bindings, which point into the caller's strings.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
  ~ResetOnExit() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* statement_;
};

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A null pointer would bind NULL; an empty text must stay an empty text.
  const char* data = text.data() ? text.data() : "";
  return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int kindIndex, const KeyValueStore::Value& value) {
  int rc = sqlite3_bind_int(statement, kindIndex, static_cast<int>(value.index()));
  if (rc != SQLITE_OK) return rc;
  const int valueIndex = kindIndex + 1;
  if (const int* i = std::get_if<int>(&value)) return sqlite3_bind_int(statement, valueIndex, *i);
  if (const float* f = std::get_if<float>(&value)) {
    // SQLite turns a NaN into NULL; a float entry holding NULL reads back as NaN.
    return std::isnan(*f) ? sqlite3_bind_null(statement, valueIndex) : sqlite3_bind_double(statement, valueIndex, *f);
  }
  return BindText(statement, valueIndex, std::get<std::string>(value));
}

// Reads the kind at `column` and the value after it. Rows that no set of ours could have written
// (edited by hand) read as missing rather than as a wrong or out-of-range value.
std::optional<KeyValueStore::Value> ReadValue(sqlite3_stmt* statement, int column) {
  const int valueColumn = column + 1;
  switch (sqlite3_column_int(statement, column)) {
    case static_cast<int>(KeyValueStore::Kind::Int): {
      if (sqlite3_column_type(statement, valueColumn) != SQLITE_INTEGER) return std::nullopt;
      const sqlite3_int64 i = sqlite3_column_int64(statement, valueColumn);
      if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
        return std::nullopt;
      }
      return KeyValueStore::Value(std::in_place_type<int>, static_cast<int>(i));
    }
    case static_cast<int>(KeyValueStore::Kind::Float): {
      if (sqlite3_column_type(statement, valueColumn) == SQLITE_NULL) {
        return KeyValueStore::Value(std::numeric_limits<float>::quiet_NaN());
      }
      const double d = sqlite3_column_double(statement, valueColumn);
      if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
      return KeyValueStore::Value(static_cast<float>(d));
    }
    case static_cast<int>(KeyValueStore::Kind::Text): {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, valueColumn));
      const int size = sqlite3_column_bytes(statement, valueColumn);
      return KeyValueStore::Value(std::in_place_type<std::string>, text ? text : "", static_cast<std::size_t>(size));
    }
    default:
      return std::nullopt;
  }
}

// Runs one statement and hands back the first column of its first row as text.
int QueryText(sqlite3* db, const char* sql, std::string& result) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      result = text ? text : "";
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      result.clear();
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(statement);
  return rc;
}

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  return stamp;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// The files SQLite may keep beside the database. A stale journal or WAL left next to the fresh
// database would be replayed into it, so they travel with the file they belong to.
constexpr std::array<const char*, 3> kSidecars = {"-wal", "-shm", "-journal"};

// Moves the file and its sidecars to "<path>.corrupt-<UTC stamp>[-n]"; never overwrites.
bool MoveAside(const std::string& path, std::string& aside, std::string& reason) {
  const std::string base = path + ".corrupt-" + UtcStamp();
  aside = base;
  for (int n = 1; Exists(aside) || Exists(aside + kSidecars[0]); ++n) {
    aside = base + "-" + std::to_string(n);
  }
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  if (ec) {
    reason = ec.message();
    return false;
  }
  for (const char* sidecar : kSidecars) {
    if (!Exists(path + sidecar)) continue;
    std::filesystem::rename(path + sidecar, aside + sidecar, ec);
    if (ec) log::Warn("Preferences file {}{} cannot be moved aside: {}", path, sidecar, ec.message());
  }
  return true;
}

// SQLite's own verdict that the bytes are no database.
bool IsBadContents(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// "file:<path>?immutable=1" with every byte outside the plain path characters percent-encoded.
std::string ImmutableUri(const std::string& path) {
  std::string uri = "file:";
  for (const unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += fmt::format("%{:02X}", c);
    }
  }
  return uri + "?immutable=1";
}

std::string ShortestFloat(float value) {
  char digits[32];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  return ec == std::errc() ? std::string(digits, end) : std::string();
}

}  // namespace

void KeyValueStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void KeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

KeyValueStore::KeyValueStore(const std::filesystem::path& path) : path_(path.string()) {
  std::string reason;
  OpenResult result = Open(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, reason);
  if (result == OpenResult::Unavailable && Exists(path_) && access(path_.c_str(), W_OK) != 0) {
    // A WAL file that we may not write, in a folder we may not write, has no shared-memory file
    // to be read with; read as immutable it still gives its values (a log left beside it is not
    // replayed).
    std::string immutableReason;
    if (Open(ImmutableUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, immutableReason) == OpenResult::ReadOnly) {
      result = OpenResult::ReadOnly;
      reason = "file is read-only";
    }
  }
  if (result == OpenResult::Unusable) {
    Close();
    std::string aside;
    std::string moveReason;
    if (MoveAside(path_, aside, moveReason)) {
      log::Error("Preferences file {} is unusable ({}); moved it to {} and started an empty one", path_, reason, aside);
      result = Open(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, reason);
    } else {
      log::Error("Preferences file {} is unusable ({}) and cannot be moved aside: {}", path_, reason, moveReason);
    }
  }
  if (result == OpenResult::ReadOnly) {
    const std::string whyReadOnly = reason;
    if (OpenCopyInMemory(reason)) {
      log::Error(
          "Preferences file {} cannot be written ({}); its values were read and play goes on in "
          "memory: changes are lost at exit, the file is left untouched",
          path_, whyReadOnly);
      return;
    }
    result = OpenResult::Unavailable;
  }
  if (result == OpenResult::Ok) {
    persistent_ = true;
    return;
  }
  Close();
  log::Error("Preferences file {} cannot be opened ({}); preferences are kept in memory and lost at exit", path_,
             reason);
  if (Open(kMemory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, reason) != OpenResult::Ok) {
    Close();
    log::Error("In-memory preferences cannot be opened either ({}); nothing will be stored", reason);
  }
}

KeyValueStore::~KeyValueStore() = default;

KeyValueStore::OpenResult KeyValueStore::Open(const std::string& location, int flags, std::string& reason) {
  Close();
  const bool existed = location != kMemory && ((flags & SQLITE_OPEN_URI) != 0 || Exists(location));
  // Only SQLite's own verdict on the bytes sends a file aside. A failure that says nothing about
  // the contents (permission, lock, memory, disk) leaves the file as it is.
  auto fail = [&](int rc, std::string why) {
    reason = std::move(why);
    return existed && IsBadContents(rc) ? OpenResult::Unusable : OpenResult::Unavailable;
  };
  auto sqliteFail = [&](int rc) { return fail(rc, db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc)); };

  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(location.c_str(), &raw, flags, nullptr);
  db_.reset(raw);  // a failed open still hands back a handle to close
  if (rc != SQLITE_OK) return sqliteFail(rc);
  sqlite3_extended_result_codes(db_.get(), 1);
  // Another process (a dump from the command line) may hold the file for a moment.
  sqlite3_busy_timeout(db_.get(), 1000);

  // Checks come before the schema and the journal switch, which rewrite the header: a file that
  // turns out unusable goes aside with the bytes it had.
  std::string check;
  rc = QueryText(db_.get(), "PRAGMA quick_check", check);
  if (rc != SQLITE_OK) return sqliteFail(rc);
  if (check != "ok") return fail(SQLITE_CORRUPT, "quick_check: " + check);
  if (sqlite3_db_readonly(db_.get(), "main") == 1) {
    reason = "file is read-only";
    return OpenResult::ReadOnly;
  }
  return Prepare(existed, reason);
}

KeyValueStore::OpenResult KeyValueStore::Prepare(bool fileExisted, std::string& reason) {
  auto fail = [&](int rc) {
    reason = sqlite3_errmsg(db_.get());
    // A table of our name that our statements cannot use is another program's: no store of ours.
    const bool foreignTable = (rc & 0xff) == SQLITE_ERROR;
    return fileExisted && (foreignTable || IsBadContents(rc)) ? OpenResult::Unusable : OpenResult::Unavailable;
  };
  int rc = sqlite3_exec(db_.get(), kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  static_assert(kStatementSql.size() == kStatementCount);
  for (int i = 0; i < kStatementCount; ++i) {
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v3(db_.get(), kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    statements_[i].reset(statement);
    if (rc != SQLITE_OK) return fail(rc);
  }

  // WAL with synchronous=NORMAL: a commit has reached the kernel (write() to the WAL) before it
  // returns, so the value survives the process being killed at any point after the set; only a
  // power loss or kernel crash can drop the last few commits, and even then the file stays
  // consistent. FULL would add an fsync to every set, milliseconds on a phone's flash, for that
  // power-loss case alone. Where WAL cannot be had, the rollback journal needs FULL to stay
  // consistent, so it pays the fsync.
  std::string journal;
  rc = QueryText(db_.get(), "PRAGMA journal_mode=WAL", journal);
  if (rc != SQLITE_OK) return fail(rc);
  const char* synchronous = journal == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
  rc = sqlite3_exec(db_.get(), synchronous, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  return OpenResult::Ok;
}

bool KeyValueStore::OpenCopyInMemory(std::string& reason) {
  std::unique_ptr<sqlite3, DatabaseCloser> file = std::move(db_);
  Close();
  if (Open(kMemory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, reason) != OpenResult::Ok) {
    return false;
  }
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(file.get(), kStatementSql[kEntries], -1, &raw, nullptr) != SQLITE_OK) {
    reason = sqlite3_errmsg(file.get());
    sqlite3_finalize(raw);
    return false;
  }
  StatementPtr rows(raw);
  // The rows go over as stored; a read checks each one later, as it would in the file.
  sqlite3_stmt* insert = statements_[kUpsert].get();
  int rc;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    ResetOnExit reset(insert);
    for (int column = 0; column < 3; ++column) {
      sqlite3_bind_value(insert, column + 1, sqlite3_column_value(rows.get(), column));
    }
    if (sqlite3_step(insert) != SQLITE_DONE) {
      reason = sqlite3_errmsg(db_.get());
      return false;
    }
  }
  if (rc != SQLITE_DONE) {
    reason = sqlite3_errmsg(file.get());
    return false;
  }
  return true;
}

void KeyValueStore::Close() {
  for (StatementPtr& statement : statements_) statement.reset();
  db_.reset();
}

std::optional<KeyValueStore::Value> KeyValueStore::Find(std::string_view key) const {
  sqlite3_stmt* statement = statements_[kSelect].get();
  if (!statement) return std::nullopt;
  ResetOnExit reset(statement);
  int rc = BindText(statement, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) return ReadValue(statement, 0);
  if (rc != SQLITE_DONE) LogFailure("read", key);
  return std::nullopt;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  const std::optional<Value> value = Find(key);
  return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  const std::optional<Value> value = Find(key);
  return value && std::holds_alternative<float>(*value) ? std::get<float>(*value) : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  std::optional<Value> value = Find(key);
  if (value && std::holds_alternative<std::string>(*value)) return std::move(std::get<std::string>(*value));
  return std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const { return Find(key).has_value(); }

void KeyValueStore::SetInt(std::string_view key, int value) {
  const Value v(std::in_place_type<int>, value);
  Write(kUpsert, key, &v);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
  const Value v(std::in_place_type<float>, value);
  Write(kUpsert, key, &v);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  const Value v(std::in_place_type<std::string>, value);
  Write(kUpsert, key, &v);
}

void KeyValueStore::DeleteKey(std::string_view key) { Write(kDelete, key, nullptr); }

void KeyValueStore::DeleteAll() { Write(kDeleteAll, {}, nullptr); }

void KeyValueStore::Write(Statement which, std::string_view key, const Value* value) {
  sqlite3_stmt* statement = statements_[which].get();
  if (!statement) return;
  // The group is rolled back whole: what follows a failed write would be lost with it.
  if (transactionOpen_ && transactionFailed_) return;
  ResetOnExit reset(statement);
  int rc = which == kDeleteAll ? SQLITE_OK : BindText(statement, 1, key);
  if (rc == SQLITE_OK && value) rc = BindValue(statement, 2, *value);
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE) return;
  LogFailure("write", key);
  if (transactionOpen_) transactionFailed_ = true;
}

KeyValueStore::Transaction::Transaction(KeyValueStore& store)
    : store_(store), uncaughtExceptions_(std::uncaught_exceptions()) {
  store_.BeginTransaction();
}

KeyValueStore::Transaction::~Transaction() { store_.EndTransaction(std::uncaught_exceptions() > uncaughtExceptions_); }

void KeyValueStore::BeginTransaction() {
  if (transactionDepth_++ > 0 || !db_) return;
  transactionFailed_ = false;
  // IMMEDIATE takes the write lock now, so that no write inside can meet a busy file halfway.
  transactionOpen_ = Execute("BEGIN IMMEDIATE");
  // Without it the writes are still stored, each on its own.
  if (!transactionOpen_) LogFailure("transaction start", "");
}

void KeyValueStore::EndTransaction(bool abandon) {
  if (abandon) transactionFailed_ = true;
  if (--transactionDepth_ > 0 || !transactionOpen_) return;
  transactionOpen_ = false;
  if (!transactionFailed_) {
    if (Execute("COMMIT")) return;
    LogFailure("commit", "");
  }
  // A failed statement may have ended the transaction already.
  if (!sqlite3_get_autocommit(db_.get())) Execute("ROLLBACK");
  log::Error("Preferences in {}: a group of changes was rolled back; the file keeps the values from before it", path_);
}

bool KeyValueStore::Execute(const char* sql) {
  return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::vector<KeyValueStore::Entry> KeyValueStore::Entries() const {
  std::vector<Entry> entries;
  sqlite3_stmt* statement = statements_[kEntries].get();
  if (!statement) return entries;
  ResetOnExit reset(statement);
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, 0));
    if (std::optional<Value> value = ReadValue(statement, 1)) {
      entries.push_back({std::string(key ? key : "", size), std::move(*value)});
    }
  }
  if (rc != SQLITE_DONE) LogFailure("list", "");
  return entries;
}

std::vector<std::string> KeyValueStore::Keys() const {
  std::vector<std::string> keys;
  for (Entry& entry : Entries()) keys.push_back(std::move(entry.key));
  return keys;
}

nlohmann::json KeyValueStore::DumpJson() const {
  nlohmann::json dump = nlohmann::json::object();
  for (Entry& entry : Entries()) {
    nlohmann::json& slot = dump[entry.key];
    if (const float* f = std::get_if<float>(&entry.value)) {
      // Through the float's shortest digits, so that 0.1f dumps as 0.1 and not 0.100000001490116.
      const std::string digits = ShortestFloat(*f);
      double shortest = *f;
      std::from_chars(digits.data(), digits.data() + digits.size(), shortest);
      slot = shortest;
    } else if (const int* i = std::get_if<int>(&entry.value)) {
      slot = *i;
    } else {
      slot = std::move(std::get<std::string>(entry.value));
    }
  }
  return dump;
}

void KeyValueStore::LogFailure(std::string_view action, std::string_view key) const {
  log::Error("Preferences {} failed for key \"{}\" in {}: {}", action, key, path_, sqlite3_errmsg(db_.get()));
}

}  // namespace engine
