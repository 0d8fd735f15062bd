/*
 * Checks that writes grouped in a transaction scope reach the database file together or not at
 * all. The tests write through a KeyValueStore and then judge the result from outside it: through
 * a second SQLite connection, or through a store opened on the same file after the writing process
 * was killed. The ends covered are a normal one, a refused write, an exception and a kill. A
 * transaction ends with its scope, so the inner braces in these tests decide when a commit
 * happens.
 */
#include "ChildProcess.h"
#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

using engine::KeyValueStore;

// What another connection sees in the file: only committed values.
std::optional<int> CommittedInt(const std::filesystem::path& path, const char* key) {
  sqlite3* db = nullptr;
  std::optional<int> value;
  // The read-only connection is separate from the store's, so it can't see the store's uncommitted
  // rows. A file that won't open, a statement that won't prepare and a missing row all give
  // nullopt.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int(statement, 0);
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(statement);
  }
  // Also needed after a failed open, which can still leave a handle to release.
  sqlite3_close(db);
  return value;
}

TEST(StoreTransaction, CommitsWhenTheOutermostEndsAndNestedOnesJoinIt) {
  TempDir dir;
  const std::filesystem::path path = dir / "prefs.db";
  KeyValueStore store(path);
  {
    KeyValueStore::Transaction outer(store);
    store.SetInt("CurDiamond", 7);
    {
      KeyValueStore::Transaction inner(store);
      store.SetInt("CurCoin", 70);
      EXPECT_EQ(store.GetInt("CurCoin"), 70) << "reads inside see the writes so far";
    }
    // The inner scope has ended here, yet the outer one still holds the transaction, so the file
    // must show neither value.
    EXPECT_TRUE(store.InTransaction());
    EXPECT_EQ(CommittedInt(path, "CurCoin"), std::nullopt) << "the inner end committed";
    EXPECT_EQ(CommittedInt(path, "CurDiamond"), std::nullopt);
  }
  EXPECT_FALSE(store.InTransaction());
  EXPECT_EQ(CommittedInt(path, "CurDiamond"), 7);
  EXPECT_EQ(CommittedInt(path, "CurCoin"), 70);
  // Without a transaction each set is committed at once, as before.
  store.SetInt("CurLevel", 3);
  EXPECT_EQ(CommittedInt(path, "CurLevel"), 3);
}

TEST(StoreTransaction, AFailedWriteRollsTheWholeGroupBack) {
  TempDir dir;
  const std::filesystem::path path = dir / "prefs.db";
  { KeyValueStore(path).SetInt("CurDiamond", 10); }
  // A trigger stands in for a write that fails midway (disk full, I/O error).
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // The trigger is stored in the file's schema, so it also acts on the store opened below. ABORT
  // undoes just the refused statement and leaves the SQL transaction open; undoing the earlier
  // CurDiamond write is therefore up to the store.
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'Refused' "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  KeyValueStore store(path);
  engine::log::Capture log;
  {
    KeyValueStore::Transaction transaction(store);
    store.SetInt("CurDiamond", 0);
    store.SetInt("Refused", 1);
    // This write would succeed by itself. It must still be dropped, because the group has already
    // failed.
    store.SetInt("CurCoin", 500);
  }
  EXPECT_TRUE(log.Contains("rolled back"));
  EXPECT_EQ(store.GetInt("CurDiamond"), 10);
  EXPECT_FALSE(store.HasKey("CurCoin")) << "a write after the failure was stored on its own";
  // The store goes on working after the rollback.
  store.SetInt("CurCoin", 1);
  EXPECT_EQ(CommittedInt(path, "CurCoin"), 1);
}

TEST(StoreTransaction, AnExceptionLeavingTheScopeRollsBack) {
  TempDir dir;
  KeyValueStore store(dir / "prefs.db");
  store.SetInt("CurDiamond", 10);
  try {
    // Declared inside the try block, so unwinding ends the transaction before the handler is
    // entered, while the store is still alive.
    KeyValueStore::Transaction transaction(store);
    store.SetInt("CurDiamond", 0);
    throw std::runtime_error("interrupted");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(store.InTransaction());
  EXPECT_EQ(store.GetInt("CurDiamond"), 10);
}

TEST(StoreTransaction, AProcessKilledInsideATransactionKeepsNoneOfIt) {
  TempDir dir;
  const std::filesystem::path path = dir / "prefs.db";
  { KeyValueStore(path).SetInt("CurDiamond", 10); }
  std::mt19937 random(1);
  const auto reported = KillAtRandomMoment(
      [&](const Reporter& report) {
        // The child opens its own store; the parent opens the file after the child is gone, so no
        // connection is shared between the processes.
        KeyValueStore store(path);
        KeyValueStore::Transaction transaction(store);
        store.SetInt("CurDiamond", 0);
        store.SetInt("CurCoin", 500);
        report(1);
        // Staying in the scope keeps the transaction's destructor from running, so the kill finds
        // the group still open.
        for (;;) pause();  // killed before the transaction ends
      },
      random, std::chrono::microseconds(0));
  ASSERT_EQ(reported, 1);
  KeyValueStore store(path);
  EXPECT_EQ(store.GetInt("CurDiamond"), 10);
  EXPECT_FALSE(store.HasKey("CurCoin"));
}

TEST(StoreTransaction, KillsAtRandomMomentsLoseNoReportedWriteAndSplitNoGroup) {
  TempDir dir;
  const std::filesystem::path path = dir / "prefs.db";
  std::mt19937 random(28);
  for (int run = 0; run < 40; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const auto reported = KillAtRandomMoment(
        [&](const Reporter& report) {
          KeyValueStore store(path);
          // Each run goes on from what the file holds: if a run left 12, the next one writes 13
          // first.
          for (int value = store.GetInt("Counter") + 1;; ++value) {
            {
              KeyValueStore::Transaction transaction(store);
              store.SetInt("Counter", value);
              store.SetString("CounterText", std::to_string(value));
            }
            // Reported after the scope has closed, so a reported value is one whose commit has
            // finished.
            report(value);
          }
        },
        random, std::chrono::microseconds(3000));
    ASSERT_TRUE(reported.has_value()) << "the child died before it wrote";
    engine::log::Capture log;
    KeyValueStore store(path);
    ASSERT_TRUE(store.IsPersistent());
    ASSERT_FALSE(log.Contains("unusable"));
    const int counter = store.GetInt("Counter");
    // The group after the last report may have been committed just before the kill.
    EXPECT_TRUE(counter == *reported || counter == *reported + 1) << counter << " after " << *reported;
    // With 12 reported, 12/"12" and 13/"13" are both fine; 11 would be a lost write, and 13 beside
    // "12" a split group.
    EXPECT_EQ(store.GetString("CounterText"), std::to_string(counter));
  }
}

}  // namespace
