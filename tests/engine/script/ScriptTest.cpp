#include "engine/script/ScriptRunner.h"
#include "engine/store/KeyValueStore.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using engine::ParseScript;
using engine::ScriptCommand;
using engine::ScriptError;

struct ParseCase {
  const char* label;
  const char* script;
  int errorLine;  // 0: parses
  const char* message;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.label; }

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, NamesTheLineOfTheFirstBadCommand) {
  const ParseCase& c = GetParam();
  const auto parsed = ParseScript(c.script);
  if (c.errorLine == 0) {
    EXPECT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
    return;
  }
  ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed));
  const auto& error = std::get<ScriptError>(parsed);
  EXPECT_EQ(error.line, c.errorLine);
  EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ParseTest,
    ::testing::Values(
        ParseCase{"valid", "# comment\n\nwait 1.5\ntouch 540 960  # centre\nmove 10 20 0.5\nup\nquit\n", 0, ""},
        ParseCase{"unknown", "wait 1\njump 3\n", 2, "unknown command 'jump'"},
        ParseCase{"too-few", "touch 1\n", 1, "takes 2"}, ParseCase{"not-a-number", "wait soon\n", 1, "not a number"},
        ParseCase{"negative-wait", "wait -1\n", 1, "negative"}, ParseCase{"bad-ads", "ads maybe\n", 1, "finished"},
        ParseCase{"bad-clock", "clock 2026-12-30T05:00\n", 1, "YYYY-MM-DDTHH:MM:SS"},
        ParseCase{"expect-without-value", "expect CurLevel\n", 1, "takes 2"}));

// Runs frames at once and records what the script asked of the program.
class FakeHost : public engine::ScriptHost {
 public:
  explicit FakeHost(engine::World& world) : world_(world) {}
  void Advance(double seconds) override { world_.StepSeconds(seconds); }
  std::string Screenshot(const std::string& file) override { return record("screenshot " + file); }
  std::string SetLanguage(const std::string& code) override { return record("lang " + code); }
  std::string SetClock(const std::string& time) override { return record("clock " + time); }
  std::string SetAds(const std::string& answer) override { return record("ads " + answer); }
  std::vector<std::string> asked;

 private:
  std::string record(std::string what) {
    asked.push_back(std::move(what));
    return {};
  }
  engine::World& world_;
};

struct RunnerTest : uitest::UiFixture {
  engine::KeyValueStore store{":memory:"};
  FakeHost host{world};
  std::ostringstream out;
  engine::ScriptRunner runner{world, store, host, out};

  std::optional<ScriptError> Run(const char* script) {
    return runner.Run(std::get<std::vector<ScriptCommand>>(ParseScript(script)));
  }
};

TEST_F(RunnerTest, TapClicksTheNamedWidgetAndTouchLandsAtTheReferencePosition) {
  int clicks = 0;
  MakeButton("BtnStart", {0, -600}, {300, 120})->onClick.Add([&] { ++clicks; });
  EXPECT_FALSE(Run("tap BtnStart\n"));
  EXPECT_EQ(clicks, 1);
  // The button's centre is 600 canvas units below the middle of a 1080 x 1920 screen.
  EXPECT_FALSE(Run("touch 540 1560\n"));
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(Run("touch 540 200\n"));
  EXPECT_EQ(clicks, 2);
}

TEST_F(RunnerTest, AMissingWidgetOrAFailedExpectationStopsTheRunAtItsLine) {
  store.SetInt("CurLevel", 3);
  const auto missing = Run("wait 0.1\ntap Nowhere\nquit\n");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->line, 2);
  EXPECT_EQ(missing->message, "no active widget named 'Nowhere'");

  EXPECT_FALSE(Run("expect CurLevel 3\n"));
  const auto wrong = Run("store CurLevel\nexpect CurLevel 4\nlang ko\n");
  ASSERT_TRUE(wrong);
  EXPECT_EQ(wrong->line, 2);
  EXPECT_EQ(wrong->message, "expected CurLevel = 4, stored 3");
  EXPECT_EQ(out.str(), "CurLevel = 3\n");
  EXPECT_TRUE(host.asked.empty()) << "nothing after the failing line runs";
}

TEST_F(RunnerTest, WaitsRunTheGameAndQuitEndsTheScript) {
  const long long before = world.time().frameCount;
  EXPECT_FALSE(Run("wait 1\nads never\nquit\nlang ko\n"));
  EXPECT_EQ(world.time().frameCount - before, 60);
  EXPECT_EQ(host.asked, (std::vector<std::string>{"ads never"}));
}

}  // namespace
