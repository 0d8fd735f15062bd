#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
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
    return std::isnan(*f) ? sqlite3_bind_null(statement, valueIndex)
                          : sqlite3_bind_double(statement, valueIndex, *f);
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
      return KeyValueStore::Value(std::in_place_type<std::string>, text ? text : "",
                                  static_cast<std::size_t>(size));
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
    if (ec)
      log::Warn("Preferences file {}{} cannot be moved aside: {}", path, sidecar, ec.message());
  }
  return true;
}

std::string ShortestFloat(float value) {
  char digits[32];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  return ec == std::errc() ? std::string(digits, end) : std::string();
}

}  // namespace

void KeyValueStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void KeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

KeyValueStore::KeyValueStore(const std::filesystem::path& path) : path_(path.string()) {
  std::string reason;
  OpenResult result = Open(path_, reason);
  if (result == OpenResult::Unusable) {
    Close();
    std::string aside;
    std::string moveReason;
    if (MoveAside(path_, aside, moveReason)) {
      log::Error("Preferences file {} is unusable ({}); moved it to {} and started an empty one",
                 path_, reason, aside);
      result = Open(path_, reason);
    } else {
      log::Error("Preferences file {} is unusable ({}) and cannot be moved aside: {}", path_,
                 reason, moveReason);
    }
  }
  if (result == OpenResult::Ok) {
    persistent_ = true;
    return;
  }
  Close();
  log::Error(
      "Preferences file {} cannot be opened ({}); preferences are kept in memory and lost at exit",
      path_, reason);
  if (Open(kMemory, reason) != OpenResult::Ok) {
    Close();
    log::Error("In-memory preferences cannot be opened either ({}); nothing will be stored",
               reason);
  }
}

KeyValueStore::~KeyValueStore() = default;

KeyValueStore::OpenResult KeyValueStore::Open(const std::string& location, std::string& reason) {
  const bool existed = location != kMemory && Exists(location);
  // A file that is there but cannot be read as our store goes aside; a failure that says nothing
  // about the file (lock, memory, disk) or a file that never existed leaves nothing to move.
  auto fail = [&](int rc, std::string why) {
    reason = std::move(why);
    const int primary = rc & 0xff;
    const bool transient = primary == SQLITE_BUSY || primary == SQLITE_LOCKED ||
                           primary == SQLITE_NOMEM || primary == SQLITE_FULL;
    return existed && !transient ? OpenResult::Unusable : OpenResult::Unavailable;
  };
  auto sqliteFail = [&](int rc) {
    return fail(rc, db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc));
  };

  sqlite3* raw = nullptr;
  int rc =
      sqlite3_open_v2(location.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(raw);  // a failed open still hands back a handle to close
  if (rc != SQLITE_OK) return sqliteFail(rc);
  sqlite3_extended_result_codes(db_.get(), 1);
  // Another process (a dump from the command line) may hold the file for a moment.
  sqlite3_busy_timeout(db_.get(), 1000);
  if (sqlite3_db_readonly(db_.get(), "main") == 1)
    return fail(SQLITE_READONLY, "file is read-only");

  // Checks and schema come before the journal switch, which rewrites the header: a file that
  // turns out unusable goes aside with the bytes it had.
  std::string check;
  rc = QueryText(db_.get(), "PRAGMA quick_check", check);
  if (rc != SQLITE_OK) return sqliteFail(rc);
  if (check != "ok") return fail(SQLITE_CORRUPT, "quick_check: " + check);
  rc = sqlite3_exec(db_.get(), kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return sqliteFail(rc);
  static_assert(kStatementSql.size() == kStatementCount);
  for (int i = 0; i < kStatementCount; ++i) {
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v3(db_.get(), kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT, &statement,
                            nullptr);
    statements_[i].reset(statement);
    if (rc != SQLITE_OK) return sqliteFail(rc);
  }

  // WAL with synchronous=NORMAL: a commit has reached the kernel (write() to the WAL) before it
  // returns, so the value survives the process being killed at any point after the set; only a
  // power loss or kernel crash can drop the last few commits, and even then the file stays
  // consistent. FULL would add an fsync to every set, milliseconds on a phone's flash, for that
  // power-loss case alone. Where WAL cannot be had, the rollback journal needs FULL to stay
  // consistent, so it pays the fsync.
  std::string journal;
  rc = QueryText(db_.get(), "PRAGMA journal_mode=WAL", journal);
  if (rc != SQLITE_OK) return sqliteFail(rc);
  const char* synchronous =
      journal == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
  rc = sqlite3_exec(db_.get(), synchronous, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return sqliteFail(rc);
  return OpenResult::Ok;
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
  if (value && std::holds_alternative<std::string>(*value))
    return std::move(std::get<std::string>(*value));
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
  ResetOnExit reset(statement);
  int rc = which == kDeleteAll ? SQLITE_OK : BindText(statement, 1, key);
  if (rc == SQLITE_OK && value) rc = BindValue(statement, 2, *value);
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) LogFailure("write", key);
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
  log::Error("Preferences {} failed for key \"{}\" in {}: {}", action, key, path_,
             sqlite3_errmsg(db_.get()));
}

}  // namespace engine
