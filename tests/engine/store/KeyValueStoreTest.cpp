/*
 * Checks the SQLite-backed key-value store, from plain reads and writes to what it does with files
 * it cannot use. Several tests write through one store, close it by leaving a scope, and open a
 * second one on the same path to see what reached the disk. Damaged files must be moved aside and
 * replaced, while files or folders closed by permissions must stay as they are and the store falls
 * back to memory. The permission checks run without root's rights, in a forked child where needed,
 * because root is not bound by the mode bits.
 */
#include "engine/store/KeyValueStore.h"

#include "ChildProcess.h"
#include "TempDir.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace {

using engine::KeyValueStore;

// The moved-aside copies of a database: "<path>.corrupt-<stamp>" with an optional counter.
std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& path) {
  std::vector<std::filesystem::path> found;
  const std::string prefix = path.filename().string() + ".corrupt-";
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
    const std::string name = entry.path().filename().string();
    // SQLite may leave -wal and -shm files beside a database; they belong to a copy and are not
    // counted as copies.
    if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm")) {
      found.push_back(entry.path());
    }
  }
  return found;
}

TEST(KeyValueStore, GetSetHasDelete) {
  TempDir dir;
  KeyValueStore store(dir / "prefs.db");
  EXPECT_TRUE(store.IsPersistent());

  EXPECT_FALSE(store.HasKey("CurLevel"));
  EXPECT_EQ(store.GetInt("CurLevel"), 0);
  EXPECT_EQ(store.GetInt("CurLevel", 7), 7);
  EXPECT_EQ(store.GetFloat("Volume", 0.5f), 0.5f);
  EXPECT_EQ(store.GetString("TaskTime", "0"), "0");

  store.SetInt("CurLevel", 12);
  store.SetFloat("Volume", 0.25f);
  store.SetString("TaskTime", "638400000000000000");
  EXPECT_TRUE(store.HasKey("CurLevel"));
  EXPECT_EQ(store.GetInt("CurLevel", 7), 12);
  EXPECT_EQ(store.GetFloat("Volume"), 0.25f);
  EXPECT_EQ(store.GetString("TaskTime"), "638400000000000000");

  store.SetInt("CurLevel", 13);
  EXPECT_EQ(store.GetInt("CurLevel"), 13);
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"CurLevel", "TaskTime", "Volume"}));

  store.DeleteKey("CurLevel");
  store.DeleteKey("NeverSet");
  EXPECT_FALSE(store.HasKey("CurLevel"));
  EXPECT_EQ(store.GetInt("CurLevel", 7), 7);
  EXPECT_TRUE(store.HasKey("Volume"));

  store.DeleteAll();
  EXPECT_TRUE(store.Keys().empty());
  EXPECT_FALSE(store.HasKey("Volume"));
}

TEST(KeyValueStore, ReadingAnotherKindGivesTheDefault) {
  TempDir dir;
  KeyValueStore store(dir / "prefs.db");
  store.SetInt("int", 3);
  store.SetFloat("float", 3.f);
  store.SetString("text", "3");

  // No conversion takes place, even where one would be exact, as from 3 to 3.0 or from "3" to 3;
  // the kind must match or the default is returned.
  EXPECT_EQ(store.GetFloat("int", -1.f), -1.f);
  EXPECT_EQ(store.GetString("int", "d"), "d");
  EXPECT_EQ(store.GetInt("float", -1), -1);
  EXPECT_EQ(store.GetString("float", "d"), "d");
  EXPECT_EQ(store.GetInt("text", -1), -1);
  EXPECT_EQ(store.GetFloat("text", -1.f), -1.f);

  // A set of another kind replaces the old value and its kind.
  store.SetString("int", "now text");
  EXPECT_EQ(store.GetInt("int", -1), -1);
  EXPECT_EQ(store.GetString("int"), "now text");
}

TEST(KeyValueStore, ValuesSurviveReopening) {
  TempDir dir;
  // The length is passed because the constructor without it would stop at the zero byte and keep
  // just "a".
  const std::string withNul("a\0b", 3);
  const std::string utf8 = "\xE7\x97\x85\xE6\xAF\x92 \xEB\xB0\x94\xEC\x9D\xB4\xEB\x9F\xAC\xEC\x8A\xA4 \xF0\x9F\x9A\x80";
  // A key with quotes and SQL in it must come back as plain text; pasted into a statement it would
  // end the string early.
  const std::string quoteKey = "k'); DROP TABLE prefs; --";
  {
    KeyValueStore store(dir / "prefs.db");
    store.SetInt("min", INT_MIN);
    store.SetInt("max", INT_MAX);
    store.SetFloat("tenth", 0.1f);
    store.SetFloat("negzero", -0.f);
    store.SetFloat("inf", std::numeric_limits<float>::infinity());
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetString("empty", "");
    store.SetString("utf8", utf8);
    store.SetString("nul", withNul);
    store.SetString(quoteKey, "\"'");
    store.SetInt("", 5);
  }
  KeyValueStore store(dir / "prefs.db");
  EXPECT_EQ(store.GetInt("min"), INT_MIN);
  EXPECT_EQ(store.GetInt("max"), INT_MAX);
  EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
  // -0 equals 0 in a comparison, so the sign bit is what is tested. The default 1 has it clear, so
  // a missing key would fail too.
  EXPECT_TRUE(std::signbit(store.GetFloat("negzero", 1.f)));
  EXPECT_EQ(store.GetFloat("inf"), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty", "default"), "");
  EXPECT_EQ(store.GetString("utf8"), utf8);
  EXPECT_EQ(store.GetString("nul"), withNul);
  EXPECT_EQ(store.GetString(quoteKey), "\"'");
  EXPECT_EQ(store.GetInt(""), 5);
  EXPECT_EQ(store.Keys().size(), 11u);
}

TEST(KeyValueStore, DumpGivesEveryKeyWithItsKindAndValue) {
  TempDir dir;
  KeyValueStore store(dir / "prefs.db");
  store.SetString("b", "x");
  store.SetFloat("c", 0.1f);
  store.SetInt("a", -4);

  const std::vector<KeyValueStore::Entry> entries = store.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "a");
  EXPECT_EQ(entries[0].kind(), KeyValueStore::Kind::Int);
  EXPECT_EQ(entries[1].kind(), KeyValueStore::Kind::Text);
  EXPECT_EQ(entries[2].kind(), KeyValueStore::Kind::Float);
  EXPECT_EQ(std::get<float>(entries[2].value), 0.1f);

  // The float prints as 0.1 although 0.1f widened to double is about 0.10000000149, so the dump
  // has to use float precision.
  EXPECT_EQ(store.DumpJson().dump(), R"({"a":-4,"b":"x","c":0.1})");
}

TEST(KeyValueStore, SetSurvivesSigkillRightAfterItReturns) {
  TempDir dir;
  const std::filesystem::path path = dir / "prefs.db";
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Kept minimal: open, set, tell the parent, wait to be killed. The store is never closed.
    close(pipeFds[0]);
    KeyValueStore store(path);
    store.SetInt("CurLevel", 42);
    store.SetFloat("Volume", 0.75f);
    store.SetString("TaskTime", "638400000000000000");
    // Sent after the last set has returned, so once the parent reads it the values must survive
    // the kill.
    const char done = 1;
    if (write(pipeFds[1], &done, 1) != 1) _exit(1);
    for (;;) pause();
  }
  // The parent must drop its copy of the write end, or the read below would wait for ever if the
  // child died without reporting.
  close(pipeFds[1]);
  char done = 0;
  const ssize_t got = read(pipeFds[0], &done, 1);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(pipeFds[0]);
  ASSERT_EQ(got, 1) << "the child died before its sets returned";
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  // The kill left the log uncheckpointed: the values below come from crash recovery.
  EXPECT_TRUE(std::filesystem::exists(path.string() + "-wal"));

  KeyValueStore store(path);
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("CurLevel"), 42);
  EXPECT_EQ(store.GetFloat("Volume"), 0.75f);
  EXPECT_EQ(store.GetString("TaskTime"), "638400000000000000");
}

std::string RandomBytes(std::size_t count) {
  // A fixed seed gives the same bytes in each run. It also makes a shorter result the start of a
  // longer one, so two calls differ just by length.
  std::mt19937 random(1234);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

// A real store of several pages, cut short in the middle of its b-tree.
std::string TruncatedDatabase(const std::filesystem::path& scratch) {
  {
    KeyValueStore store(scratch);
    // 400 values of 100 bytes are 40,000 bytes, far more than a default page of 4096, so half the
    // file lacks pages that the tree refers to. The scope closes the store first, so that the log
    // is merged into the file before it is read.
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
  }
  const std::string whole = ReadBytes(scratch);
  return whole.substr(0, whole.size() / 2);
}

// Another program's SQLite file that already has a table of our name but of another shape.
std::string ForeignDatabase(const std::filesystem::path& scratch) {
  sqlite3* db = nullptr;
  sqlite3_open(scratch.c_str(), &db);
  // The file is sound SQLite, so opening it succeeds; what gives it away is the shape of its
  // table.
  sqlite3_exec(db, "CREATE TABLE prefs(name TEXT); INSERT INTO prefs VALUES('x');", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return ReadBytes(scratch);
}

TEST(KeyValueStore, UnusableFileIsMovedAsideAndReplaced) {
  TempDir dir;
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"random bytes", RandomBytes(8192)},
      {"truncated database", TruncatedDatabase(dir / "scratch-truncated.db")},
      {"foreign table", ForeignDatabase(dir / "scratch-foreign.db")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = dir / (std::string(c.name) + ".db");
    WriteBytes(path, c.bytes);
    engine::log::Capture capture;
    {
      KeyValueStore store(path);
      EXPECT_TRUE(store.IsPersistent());
      EXPECT_TRUE(store.Keys().empty());
      store.SetInt("CurLevel", 3);
    }
    EXPECT_TRUE(capture.Contains(path.string() + " is unusable"));
    const std::vector<std::filesystem::path> aside = AsideFiles(path);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadBytes(aside[0]) == c.bytes) << "the copy differs from the original";
    EXPECT_EQ(KeyValueStore(path).GetInt("CurLevel"), 3);
  }
}

TEST(KeyValueStore, SecondCorruptionKeepsBothCopies) {
  TempDir dir;
  const std::filesystem::path path = dir / "prefs.db";
  const std::string first = RandomBytes(4096);
  const std::string second = RandomBytes(5000);
  WriteBytes(path, first);
  { KeyValueStore store(path); }
  // Usually within the same second, so the second copy needs a name of its own.
  WriteBytes(path, second);
  { KeyValueStore store(path); }

  std::vector<std::string> copies;
  for (const auto& file : AsideFiles(path)) copies.push_back(ReadBytes(file));
  ASSERT_EQ(copies.size(), 2u);
  // A directory is listed in no fixed order, so either order of the copies is right.
  EXPECT_TRUE((copies[0] == first && copies[1] == second) || (copies[0] == second && copies[1] == first));
}

void ExpectMemoryFallback(const std::filesystem::path& path) {
  // Starts before the store, because the warnings are logged while it is being opened.
  engine::log::Capture capture;
  KeyValueStore store(path);
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(capture.Contains(path.string()));
  EXPECT_TRUE(capture.Contains("kept in memory"));
  store.SetInt("CurLevel", 9);
  store.SetString("TaskTime", "1");
  EXPECT_EQ(store.GetInt("CurLevel"), 9);
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"CurLevel", "TaskTime"}));
}

TEST(KeyValueStore, FolderThatCannotHoldFilesFallsBackToMemory) {
  TempDir dir;
  // A regular file stands where a folder is needed, so the database cannot be created nor its
  // parent made; this holds for root too.
  WriteBytes(dir / "not-a-folder", "x");
  ExpectMemoryFallback(dir / "not-a-folder" / "prefs.db");
}

// A folder under /tmp that an ordinary user may enter, whoever made it.
class OpenFolder {
 public:
  OpenFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-others-XXXXXX").string();
    // mkdtemp fills in the pattern in place and makes the folder with mode 0700, so the chmod is
    // what lets another user enter.
    if (mkdtemp(pattern.data())) path_ = pattern;
    chmod(path_.c_str(), 0755);
  }
  ~OpenFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ec)) {
      // A test may leave a folder read-only, and its entries could not be deleted by an ordinary
      // user until the write bit is back.
      if (entry.is_directory(ec)) chmod(entry.path().c_str(), 0755);
    }
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Runs `check` as the unprivileged user "nobody" when the test runs as root (as CI does), for
// whom permissions do not bind; `dir` and what is in it are handed to that user first.
void AsAnOrdinaryUser(const std::filesystem::path& dir, const std::function<void()>& check) {
  if (geteuid() != 0) {
    check();
    return;
  }
  constexpr uid_t kNobody = 65534;
  // The iterator gives what lies inside dir but not dir itself, which is handed over separately
  // below. lchown changes a link itself and not its target.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    ASSERT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
  }
  ASSERT_EQ(chown(dir.c_str(), kNobody, kNobody), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first: once the user id is given up, the process may no longer change its
    // group.
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    check();
    // Failures recorded in the child do not reach the parent's results, so the exit code carries
    // them: 0 passed, 1 failed, 2 could not change user. _exit skips destructors and exit
    // handlers, so the child does not delete the folder the parent still uses.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the check failed as the user nobody (its output is above)";
}

TEST(KeyValueStore, ReadOnlyFolderFallsBackToMemoryAndLeavesItsFileAlone) {
  OpenFolder dir;  // the build folder may lie where that user cannot enter
  const std::filesystem::path folder = dir.path() / "read-only";
  std::filesystem::create_directory(folder);
  const std::string garbage = RandomBytes(4096);
  WriteBytes(folder / "corrupt.db", garbage);
  // Done after the files are written, as an ordinary user could not add them any more. Read and
  // execute remain, so the folder can be listed and entered but nothing in it created, renamed or
  // removed.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  AsAnOrdinaryUser(dir.path(), [&] {
    ASSERT_NE(access(folder.c_str(), W_OK), 0) << "the folder must not be writable for this check";
    ExpectMemoryFallback(folder / "prefs.db");
    ExpectMemoryFallback(folder / "corrupt.db");
    EXPECT_TRUE(ReadBytes(folder / "corrupt.db") == garbage);
  });
}

TEST(KeyValueStore, AnIntactFileThatCannotBeWrittenIsReadAndLeftUntouched) {
  // The file belongs to another user (or, for an ordinary user, has lost its write bit); the
  // folder is either writable, so that moving the file aside would succeed, or not.
  for (const mode_t folderMode : {mode_t{0777}, mode_t{0755}}) {
    SCOPED_TRACE(folderMode == 0777 ? "writable folder" : "read-only folder");
    OpenFolder root;
    const std::filesystem::path folder = root.path() / "data";
    std::filesystem::create_directory(folder);
    const std::filesystem::path path = folder / "prefs.db";
    {
      KeyValueStore store(path);
      store.SetInt("CurLevel", 12);
      store.SetFloat("CurCoin", 345.5f);
      store.SetString("TaskTime", "638400000000000000");
    }
    const std::string before = ReadBytes(path);
    chmod(path.c_str(), 0444);
    // To a child that has dropped root the folder belongs to someone else, so the last digit
    // counts: 7 lets it move files, 5 does not.
    chmod(folder.c_str(), getuid() == 0 ? folderMode : (folderMode & 0555));

    // The child answers with text because a failed expectation there would not be seen here; an
    // empty string means success.
    const std::string problem = RunAsOrdinaryUser([&]() -> std::string {
      if (access(path.c_str(), W_OK) == 0) return "the file is writable";
      engine::log::Capture log;
      KeyValueStore store(path);
      if (store.IsPersistent()) return "claims to be persistent";
      if (!log.Contains(path.string() + " cannot be written")) return "no warning";
      if (store.GetInt("CurLevel") != 12 || store.GetFloat("CurCoin") != 345.5f ||
          store.GetString("TaskTime") != "638400000000000000") {
        return "the stored values were not read: " + store.DumpJson().dump();
      }
      // The new value lives in memory alone; the reopening at the end still finds 12.
      store.SetInt("CurLevel", 13);
      if (store.GetInt("CurLevel") != 13) return "a set is not kept in memory";
      return "";
    });
    EXPECT_EQ(problem, "");
    EXPECT_TRUE(ReadBytes(path) == before) << "the file was changed";
    EXPECT_TRUE(AsideFiles(path).empty()) << "the file was moved aside";
    chmod(folder.c_str(), 0755);
    chmod(path.c_str(), 0644);
    EXPECT_EQ(KeyValueStore(path).GetInt("CurLevel"), 12);
  }
}

TEST(KeyValueStore, AFileThatCannotBeReadAtAllIsLeftAlone) {
  OpenFolder root;
  const std::filesystem::path path = root.path() / "prefs.db";
  { KeyValueStore(path).SetInt("CurLevel", 12); }
  const std::string before = ReadBytes(path);
  chmod(path.c_str(), 0);
  // A writable folder would let the store move the file aside, so leaving it in place is its
  // choice and not forced by permissions.
  chmod(root.path().c_str(), 0777);
  const std::string problem = RunAsOrdinaryUser([&]() -> std::string {
    if (access(path.c_str(), R_OK) == 0) return "";  // an ordinary user that still reads it: nothing to show
    KeyValueStore store(path);
    if (store.IsPersistent()) return "claims to be persistent";
    store.SetInt("CurLevel", 1);
    return store.GetInt("CurLevel") == 1 ? "" : "a set is not kept in memory";
  });
  EXPECT_EQ(problem, "");
  chmod(root.path().c_str(), 0755);
  chmod(path.c_str(), 0644);
  EXPECT_TRUE(ReadBytes(path) == before);
  EXPECT_TRUE(AsideFiles(path).empty());
}

}  // namespace
