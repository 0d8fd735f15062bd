/*
 * Checks what a device reports about its app, platform and language, which addresses it agrees to
 * open, and how the desktop opener program is started. Callbacks in the settings replace real side
 * effects, recording an address or counting a vibration. The language and opener tests do touch
 * the process: they change environment variables, which a guard restores, and they hand addresses
 * to a shell script that writes down what it was given. That script runs on its own, so its output
 * is awaited by polling for a file.
 */
#include "engine/platform/Device.h"
#include "TestPaths.h"

#include "engine/core/Log.h"
#include "engine/platform/DesktopUrlOpener.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Device;
using engine::DeviceSettings;
using engine::Platform;
using engine::SystemLanguage;

TEST(Device, AppInfoAndPlatformComeFromItsSettings) {
  const Device plain;
  EXPECT_EQ(plain.appInfo().packageId, "com.vornalab.quellmark");
  EXPECT_EQ(plain.appInfo().version, "1");
  EXPECT_EQ(plain.platform(), Platform::Desktop);

  DeviceSettings settings;
  settings.app.packageId = "com.vornalab.quellmark.beta";
  settings.platform = Platform::IOS;
  const Device injected(settings);
  EXPECT_EQ(injected.appInfo().packageId, "com.vornalab.quellmark.beta");
  EXPECT_EQ(injected.platform(), Platform::IOS);
}

TEST(Device, OpensOnlyHttpAndHttpsAddressesAndLogsTheRest) {
  std::vector<std::string> opened;
  DeviceSettings settings;
  // Addresses reach this callback after passing the device's own check, so opened holds just what
  // would have gone to the system.
  settings.openUrl = [&](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  const Device device(settings);
  struct Case {
    const char* url;
    bool opens;
  };
  // The scheme is matched without regard to case, yet the address is handed on unchanged. A scheme
  // without a host, an address with a space and one with a leading dash are refused. Two of the
  // ten cases open, which leaves the eight refusals counted in the log.
  const std::vector<Case> cases = {
      {"https://play.example/store?id=com.vornalab.quellmark", true},
      {"HTTP://EXAMPLE.NET", true},
      {"ftp://example.net/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"http://", false},
      {"https://example.net/a b", false},
      {"--help", false},
      {"", false},
  };
  engine::log::Capture log;
  for (const Case& c : cases) EXPECT_EQ(device.OpenUrl(c.url), c.opens) << c.url;
  EXPECT_EQ(opened,
            (std::vector<std::string>{"https://play.example/store?id=com.vornalab.quellmark", "HTTP://EXAMPLE.NET"}));
  EXPECT_EQ(log.Count("OpenUrl refused"), 8);
}

TEST(Device, VibrationIsLoggedOnTheDesktopAndGoesToAnInjectedMotor) {
  engine::log::Capture log;
  Device().Vibrate();
  EXPECT_TRUE(log.Contains("Vibrate"));

  int buzzes = 0;
  DeviceSettings settings;
  settings.vibrate = [&] { ++buzzes; };
  Device(settings).Vibrate();
  EXPECT_EQ(buzzes, 1);
}

TEST(SystemLanguage, ReadFromLocaleNames) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  // An explicit script wins over the region, so zh-Hant-CN is Traditional although zh_CN is
  // Simplified, and a bare zh stays undecided. Both _ and - separate the parts, and endings such
  // as .UTF-8 or @euro do not matter. C and POSIX count as English, while an empty name or a
  // language outside the set gives Unknown.
  const std::vector<Case> cases = {
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh", SystemLanguage::Chinese},
      {"ko_KR.UTF-8", SystemLanguage::Korean},
      {"pt_BR", SystemLanguage::Portuguese},
      {"es_ES@euro", SystemLanguage::Spanish},
      {"ru_RU", SystemLanguage::Russian},
      {"de", SystemLanguage::German},
      {"en_GB.UTF-8", SystemLanguage::English},
      {"C", SystemLanguage::English},
      {"POSIX", SystemLanguage::English},
      {"fr_FR", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
      {"__", SystemLanguage::Unknown},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::LanguageFromLocale(c.locale), c.language) << c.locale;
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
 public:
  void Set(const char* name, const char* value) {
    const char* old = getenv(name);
    // The old value is copied before the variable changes, because the pointer from getenv may not
    // survive setenv or unsetenv. A variable that was not set is kept as nullopt, which differs
    // from one set to an empty string.
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // Newest first, so a variable set twice ends at its oldest saved value. In the language test
    // LC_ALL is saved once with its value from outside and once as unset; walking backwards
    // finishes with the outside value.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        unsetenv(it->first.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Device, SystemLanguageFollowsTheEnvironmentUnlessOverridden) {
  ScopedEnv env;
  // LC_ALL outranks LC_MESSAGES, which outranks LANG. A value inherited from the shell that runs
  // the tests would decide the first result, so it is removed first.
  env.Set("LC_ALL", nullptr);
  env.Set("LC_MESSAGES", "ko_KR.UTF-8");
  env.Set("LANG", "es_ES.UTF-8");
  EXPECT_EQ(Device().systemLanguage(), SystemLanguage::Korean);
  env.Set("LC_ALL", "zh_TW.UTF-8");
  EXPECT_EQ(Device().systemLanguage(), SystemLanguage::ChineseTraditional);

  DeviceSettings settings;
  // LC_ALL still says zh_TW here, so Portuguese can come from the setting alone.
  settings.locale = "pt";
  EXPECT_EQ(Device(settings).systemLanguage(), SystemLanguage::Portuguese);
}

// A stand-in opener at an absolute path that writes down its arguments and environment.
class FakeOpener {
 public:
  // The process id in the name keeps test processes running at the same time out of each other's
  // files.
  FakeOpener() : dir_(std::filesystem::path(TEST_BINARY_DIR) / ("opener-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(dir_);
    std::ofstream script(program());
    // The script prints its argument count, its first argument and its environment into a .part
    // file, then renames it. The rename makes seen.txt appear in one step, so a reader that finds
    // the file never gets half of it.
    script << "#!/bin/sh\n{ printf '%s\\n' \"$#\" \"$1\"; env; } > '" << written().string() << ".part'\nmv '"
           << written().string() << ".part' '" << written().string() << "'\n";
    // Closing flushes the buffered text; otherwise the opener could run an empty or partial
    // script.
    script.close();
    std::filesystem::permissions(program(), std::filesystem::perms::owner_all);
  }
  ~FakeOpener() { std::filesystem::remove_all(dir_); }

  std::string program() const { return (dir_ / "xdg-open").string(); }
  std::filesystem::path written() const { return dir_ / "seen.txt"; }
  // The opener's output once it ran, or empty after a few seconds.
  std::string Seen() const {
    // At most 500 waits of 10 ms, so about 5 s. If the file never appears, the stream below fails
    // to open and the result is empty.
    for (int i = 0; i < 500 && !std::filesystem::exists(written()); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(written());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path dir_;
};

TEST(DesktopUrlOpener, HandsTheAddressOverAsOneArgumentWithACleanEnvironment) {
  FakeOpener opener;
  ScopedEnv env;
  // The first two variables must not reach the opener, PATH must arrive replaced by a fixed list,
  // and DISPLAY must pass through unchanged.
  env.Set("LD_PRELOAD", "/nonexistent/inject.so");
  env.Set("QUELLMARK_TOKEN", "secret");
  env.Set("PATH", "/nonexistent:/usr/bin:/bin");
  env.Set("DISPLAY", ":7");

  // Every delimiter an address may hold, shell-special or not, goes over as it is.
  const std::string url = "https://example.net/a%20b?q=$(touch;pwned)&x=*'z'!#top";
  ASSERT_TRUE(engine::OpenWithOpener(opener.program(), url));
  const std::string seen = opener.Seen();
  // The inner find gives the first newline and the outer one the second, so the substring is the
  // script's first two lines: the count 1 and the whole address.
  EXPECT_EQ(seen.substr(0, seen.find('\n', seen.find('\n') + 1) + 1), "1\n" + url + "\n");
  EXPECT_NE(seen.find("\nPATH=/usr/local/bin:/usr/bin:/bin\n"), std::string::npos) << seen;
  EXPECT_NE(seen.find("\nDISPLAY=:7\n"), std::string::npos) << seen;
  EXPECT_EQ(seen.find("LD_PRELOAD"), std::string::npos) << seen;
  EXPECT_EQ(seen.find("QUELLMARK_TOKEN"), std::string::npos) << seen;
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(DesktopUrlOpener, RefusesBytesThatNoAddressHoldsWithoutStartingTheOpener) {
  FakeOpener opener;
  // The length of 22 keeps the NUL byte and the x behind it; a plain C string would end after the
  // 20 characters before them. The bytes C3 A9 are refused because raw non-ASCII bytes do not
  // belong in an address.
  for (const std::string& url :
       std::vector<std::string>{"https://example.net/a b", "https://example.net/`id`", "https://example.net/\"x\"",
                                "https://example.net/a\\b", "https://example.net/\nrm", "https://example.net/<x>",
                                "https://example.net/a|b", "https://example.net/{x}", "https://example.net/^",
                                "https://example.net/\xC3\xA9", std::string("https://example.net/\0x", 22), ""}) {
    SCOPED_TRACE(url);
    engine::log::Capture log;
    EXPECT_FALSE(engine::HasOnlyUrlCharacters(url));
    EXPECT_FALSE(engine::OpenWithOpener(opener.program(), url));
    EXPECT_TRUE(log.Contains("no address may hold"));
  }
  // An opener started by mistake would write from another process, so it gets 50 ms to show itself
  // before the missing file counts as proof.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(std::filesystem::exists(opener.written()));
}

TEST(DesktopUrlOpener, TheOpenerIsNotLookedUpThroughPath) {
  FakeOpener opener;
  ScopedEnv env;
  // The fake is itself named xdg-open, so a lookup by name through this PATH would find and run
  // it.
  env.Set("PATH", std::filesystem::path(opener.program()).parent_path().c_str());
  if (std::filesystem::exists("/usr/bin/xdg-open")) GTEST_SKIP() << "a real opener would open a browser";
  engine::log::Capture log;
  EXPECT_FALSE(engine::OpenWithDesktopOpener("https://example.net"));
  EXPECT_TRUE(log.Contains("/usr/bin/xdg-open did not start"));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(std::filesystem::exists(opener.written()));
}

}  // namespace
