/*
 * Tests scripts in two stages: parsing text into commands, or into an error with its line, and
 * running those commands against a world, a store and a host. The parse cases come from a table.
 * The runner tests use an in-memory store, a host that records requests instead of carrying them
 * out, and a string stream for the output, then check the optional error, the recorded requests
 * and the printed text.
 */
#include "engine/script/ScriptRunner.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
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

// GoogleTest finds this by argument-dependent lookup and prints the label instead of the raw bytes
// of the struct.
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
        ParseCase{"expect-without-value", "expect CurLevel\n", 1, "takes 2"},
        ParseCase{"text-checks", "text TxtLevel\nexpect-text Panel/TxtLevel LEVEL 3\n", 0, ""},
        ParseCase{"expect-text-without-text", "expect-text TxtLevel\n", 1, "takes 2"}));

// Runs frames at once and records what the script asked of the program.
class FakeHost : public engine::ScriptHost {
 public:
  explicit FakeHost(engine::World& world) : world_(world) {}
  void Advance(double seconds) override { world_.StepSeconds(seconds); }
  std::string Screenshot(const std::string& file) override { return record("screenshot " + file); }
  std::string SetLanguage(const std::string& code) override { return record("lang " + code); }
  std::string SetClock(const std::string& time) override { return record("clock " + time); }
  std::string SetAds(const std::string& answer) override { return record("ads " + answer); }
  bool Finished() const override { return finished; }
  std::vector<std::string> asked;
  bool finished = false;

 private:
  // An empty answer means the host had no complaint, so the script goes on.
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
  // Built last, since it is given the members above and the fixture's world.
  engine::ScriptRunner runner{world, store, host, out};

  std::optional<ScriptError> Run(const char* script) {
    // A script that does not parse makes std::get throw, which fails the test; the error returned
    // here can therefore come from running alone.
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
  // Nothing lies there: the button spans 1500 to 1620 from the top. A touch that hits no widget is
  // not an error, unlike a tap on a missing name.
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
  // The first command prints the stored value, the second fails, and the third must not reach the
  // host. The stream is shared by the runs of this test, so its exact text also shows that
  // expectations print nothing to it.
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
  // One second is 60 frames; the quit then keeps the language change from the host.
  EXPECT_EQ(world.time().frameCount - before, 60);
  EXPECT_EQ(host.asked, (std::vector<std::string>{"ads never"}));
}

TEST_F(RunnerTest, TextChecksFindTheWidgetAsTapDoesAndNameTheLineThatDiffers) {
  engine::GameObject* panel = MakeWidget("Panel", {0, 0}, {400, 200});
  MakeWidget("TxtLevel", {0, 0}, {300, 80}, panel)->AddComponent<engine::Text>()->SetText("LEVEL  3");
  MakeWidget("BtnGo", {0, -300}, {300, 80})->AddComponent<engine::Text>()->SetText("GO");

  // A widget may be named alone or by its path, and Panel, which has no text of its own, answers
  // with that of its child.
  EXPECT_FALSE(Run("text TxtLevel\ntext Panel/TxtLevel\ntext Panel\n"));
  EXPECT_EQ(out.str(), "TxtLevel shows \"LEVEL  3\"\nPanel/TxtLevel shows \"LEVEL  3\"\nPanel shows \"LEVEL  3\"\n");
  EXPECT_FALSE(Run("expect-text BtnGo GO\n"));

  struct Case {
    const char* script;
    int line;
    const char* message;
  };
  // The second case differs by one space: the label has two between LEVEL and 3, and the text is
  // compared as it stands.
  const Case cases[] = {
      {"wait 0.1\nexpect-text BtnGo STOP\n", 2, "expected BtnGo to show \"STOP\", it shows \"GO\""},
      {"expect-text Panel/TxtLevel LEVEL 3\n", 1, "expected Panel/TxtLevel to show \"LEVEL 3\", it shows \"LEVEL  3\""},
      {"text Nowhere\n", 1, "no active widget named 'Nowhere'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const auto error = Run(c.script);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, c.line);
    EXPECT_EQ(error->message, c.message);
  }
  MakeWidget("Blank", {0, 300}, {100, 100});
  const auto blank = Run("text Blank\n");
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->message, "the widget 'Blank' shows no text");
}

TEST_F(RunnerTest, AFinishedHostEndsTheScriptWithoutAnError) {
  // Set before the run, so neither command executes. Otherwise the expectation would fail, as this
  // store holds no CurLevel.
  host.finished = true;
  EXPECT_FALSE(Run("lang ko\nexpect CurLevel 9\n"));
  EXPECT_TRUE(host.asked.empty());
}

}  // namespace
