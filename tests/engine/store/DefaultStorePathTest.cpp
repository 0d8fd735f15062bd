/*
 * Checks which folder the default store path falls in for several values of two environment
 * variables. Both are changed through a scope guard, so the process environment is as before when
 * the test ends.
 */
#include "engine/store/DefaultStorePath.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or unsets a variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied, because the pointer from getenv may not survive the change below. An unset variable
    // leaves old_ empty and is unset again at the end.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultStorePath, UsesXdgDataHomeThenHome) {
  TempDir dir;
  const std::string data = (dir / "data").string();
  const std::string home = (dir / "home").string();
  ScopedEnv homeEnv("HOME", home.c_str());
  const struct {
    const char* xdg;
    std::filesystem::path expected;
  } cases[] = {
      {data.c_str(), dir / "data" / "quellmark" / "prefs.db"},
      {nullptr, dir / "home" / ".local" / "share" / "quellmark" / "prefs.db"},
      {"", dir / "home" / ".local" / "share" / "quellmark" / "prefs.db"},
      {"relative/data", dir / "home" / ".local" / "share" / "quellmark" / "prefs.db"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
    ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg);
    // An empty or relative XDG_DATA_HOME counts as unset. The call also creates the folder, which
    // the test does not do itself.
    EXPECT_EQ(engine::DefaultStorePath(), c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(c.expected.parent_path()));
  }
}

}  // namespace
