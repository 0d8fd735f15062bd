/*
 * Lets tests run the game flow without the real managers' work and compare what it asked for, and
 * when. The recording classes hold a reference to a Trace owned by the test, which must outlive
 * them; the scripted ones answer from public fields that the test sets. RecordingViews also passes
 * most calls on to its base, while the others replace the behaviour they override.
 * TraceNotifications adds sent notifications to the same list, so calls and messages share one
 * order that Has, Starting and InOrder can query.
 */
#pragma once

// Recording stand-ins for the managers that the game flow drives. Each writes one line per call to
// a shared trace, so that a test can pin the order of calls across managers and notifications.

#include "engine/mvc/Mediator.h"
#include "game/battle/BallManger.h"
#include "game/battle/BattleItemManager.h"
#include "game/battle/EffectManager.h"
#include "game/battle/GameItemManager.h"
#include "game/battle/effects/BombEffect.h"
#include "game/battle/effects/HitEffect.h"
#include "game/battle/PlayerManager.h"
#include "game/core/AudioManager.h"
#include "game/core/ConfigTables.h"
#include "game/core/PlaceholderView.h"
#include "game/core/ReloadDataManager.h"
#include "game/core/UIViewManager.h"
#include "game/economy/DailyTaskHandle.h"
#include "game/economy/DiamondManager.h"
#include "game/economy/TimeRefreshTask.h"
#include "game/screens/DialogueManager.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyzeSdk.h"
#include "game/services/UrlController.h"
#include "tests/game/NotificationRecorder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace drovelGame::testing {

class Trace {
 public:
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  // Returned by reference: a caller that holds on to it sees lines added later, and sees them
  // vanish on Clear.
  const std::vector<std::string>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  bool Has(std::string_view line) const {
    for (const auto& l : lines_) {
      // Compares the whole line, so "show" does not match "show X"; use Starting for a prefix.
      if (l == line) return true;
    }
    return false;
  }
  // The lines that start with `prefix`, in order.
  std::vector<std::string> Starting(std::string_view prefix) const {
    // The matches are copied, so the result keeps its content after a later Clear.
    std::vector<std::string> found;
    for (const auto& l : lines_) {
      if (l.starts_with(prefix)) found.push_back(l);
    }
    return found;
  }

 private:
  std::vector<std::string> lines_;
};

// Passes when `expected` occurs in `lines` in this order, other lines allowed between.
inline ::testing::AssertionResult InOrder(const std::vector<std::string>& lines,
                                          const std::vector<std::string>& expected) {
  size_t next = 0;
  for (const auto& line : lines) {
    // One pass taking the earliest match is enough for an ordered subsequence. A trace line
    // satisfies at most one expected entry: for the trace a, b, a the expectation a, a passes, but
    // b, b fails. An empty expectation passes at once.
    if (next < expected.size() && line == expected[next]) ++next;
  }
  if (next == expected.size()) return ::testing::AssertionSuccess();
  // The success case has returned already, so next is a valid index and names the first entry that
  // found no match.
  return ::testing::AssertionFailure() << "missing or out of order: \"" << expected[next] << "\"\ntrace:\n  "
                                       << fmt::format("{}", fmt::join(lines, "\n  "));
}

// A placeholder's class name, or the built view's own class name without its namespace.
inline std::string ViewClassName(const UIView& view) {
  // The pointer form of dynamic_cast yields null for another type, so a built view falls through
  // to the demangled name.
  if (const auto* placeholder = dynamic_cast<const PlaceholderView*>(&view)) return placeholder->ClassName();
  int status = 0;
  // With a null output buffer, __cxa_demangle allocates the result with malloc, hence std::free as
  // the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(view).name(), nullptr, nullptr, &status),
                                                   std::free);
  const std::string name = status == 0 && demangled ? demangled.get() : "?";
  // Keeps what follows the last colon, so a::b::View becomes View; a name without a colon is
  // returned whole.
  return name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
}

// Records first and then calls the base for registering, showing and hiding, so views are really
// kept and switched. Init and SetLayerPos are recorded without reaching the base.
class RecordingViews : public UIViewManager {
 public:
  explicit RecordingViews(Trace& trace) : trace_(trace) {}

  void RegisterView(const std::string& name, std::unique_ptr<UIView> view) override {
    // The class name has to be read before the next line moves the view away.
    trace_.Add(fmt::format("register {} {}", name, ViewClassName(*view)));
    UIViewManager::RegisterView(name, std::move(view));
  }
  void Init() override { trace_.Add("views.Init"); }
  void ShowView(const std::string& name, Callback callback) override {
    trace_.Add("show " + name);
    UIViewManager::ShowView(name, std::move(callback));
  }
  void ShowView(const std::string& name, const std::string& notification, engine::mvc::Body body,
                Callback callback) override {
    // The notification name joins the line, so this overload reads "show X N" where the shorter
    // one reads "show X". The body is passed on but not recorded.
    trace_.Add(fmt::format("show {} {}", name, notification));
    UIViewManager::ShowView(name, notification, std::move(body), std::move(callback));
  }
  void HideView(const std::string& name, Callback callback) override {
    trace_.Add("hide " + name);
    UIViewManager::HideView(name, std::move(callback));
  }
  void HideView(const std::string& name, const std::string& notification, Callback callback) override {
    trace_.Add(fmt::format("hide {} {}", name, notification));
    UIViewManager::HideView(name, notification, std::move(callback));
  }
  void SetLayerPos(int key, engine::Vec3 position) override {
    trace_.Add(fmt::format("layer {} at {},{},{}", key, position.x, position.y, position.z));
  }

 private:
  Trace& trace_;
};

// No override calls the base, so a flow can start, pause and stop the balls without running any
// ball logic.
class RecordingBall : public BallManger {
 public:
  explicit RecordingBall(Trace& trace) : trace_(trace) {}
  void Start() override { trace_.Add("ball.Start"); }
  void Clean() override { trace_.Add("ball.Clean"); }
  void Pause() override { trace_.Add("ball.Pause"); }
  void Stop() override { trace_.Add("ball.Stop"); }
  void Continue() override { trace_.Add("ball.Continue"); }

 private:
  Trace& trace_;
};

class RecordingDailyReset : public TimeRefreshTask {
 public:
  explicit RecordingDailyReset(Trace& trace) : trace_(trace) {}
  bool DoRefresh() override {
    trace_.Add("daily.DoRefresh");
    // The caller is told false on every call, and the base refresh does not run.
    return false;
  }

 private:
  Trace& trace_;
};

class RecordingTasks : public DailyTaskHandle {
 public:
  explicit RecordingTasks(Trace& trace) : trace_(trace) {}
  void AddProgress(DailyTaskType type, int count) override {
    // The task type is written as its number, so expected lines must hold the numeric value. The
    // count is recorded but no progress is kept.
    trace_.Add(fmt::format("tasks.AddProgress {} {}", static_cast<int>(type), count));
  }

 private:
  Trace& trace_;
};

class RecordingItems : public GameItemManager {
 public:
  explicit RecordingItems(Trace& trace) : trace_(trace) {}
  void CleanAllItems() override { trace_.Add("items.CleanAllItems"); }

 private:
  Trace& trace_;
};

class RecordingBoosters : public BattleItemManager {
 public:
  explicit RecordingBoosters(Trace& trace) : trace_(trace) {}
  void CleanUseItem() override { trace_.Add("boosters.CleanUseItem"); }

 private:
  Trace& trace_;
};

class RecordingPlayer : public PlayerManager {
 public:
  explicit RecordingPlayer(Trace& trace) : trace_(trace) {}
  Player* LeaderSpawn() override {
    trace_.Add("player.LeaderSpawn");
    // No player is made: the code that asks for the leader gets null.
    return nullptr;
  }
  void LeaderRest() override { trace_.Add("player.LeaderRest"); }
  // fmt writes a bool as true or false, so the line reads "player.SetWeaponsShooting true".
  void SetWeaponsShooting(bool isShoot) override { trace_.Add(fmt::format("player.SetWeaponsShooting {}", isShoot)); }
  void LeaderScale() override { trace_.Add("player.LeaderScale"); }
  void ContinueLeader(bool protect, bool isShoot) override {
    trace_.Add(fmt::format("player.ContinueLeader {} {}", protect, isShoot));
  }
  void PauseLeader(bool isMove, bool isUnActiveCollider) override {
    // Both flags are written in parameter order, isMove before isUnActiveCollider; expected lines
    // depend on that order.
    trace_.Add(fmt::format("player.PauseLeader {} {}", isMove, isUnActiveCollider));
  }
  void LeaderHurt() override { trace_.Add("player.LeaderHurt"); }
  void Reset(bool isTouch) override { trace_.Add(fmt::format("player.Reset {}", isTouch)); }
  void LeaderDropItems(CoinManager::Type type) override {
    trace_.Add(fmt::format("player.LeaderDropItems {}", static_cast<int>(type)));
  }
  void WingmanOut() override { trace_.Add("player.WingmanOut"); }
  void WingmanPause() override { trace_.Add("player.WingmanPause"); }
  void WingmanPlay() override { trace_.Add("player.WingmanPlay"); }

 private:
  Trace& trace_;
};

// The Level table as a list of row types.
class FakeTables : public ConfigTables {
 public:
  FakeTables(Trace& trace, std::vector<LevelType> rows) : trace_(trace), rows_(std::move(rows)) {}
  // Must be set before the flow calls Init, which reads it at that moment.
  std::string loadError;  // a load that fails with this message, when set
  ConfigLoadResult Init() override {
    trace_.Add("tables.Init");
    // Success is derived from the message: an empty loadError reports a good load, any other text
    // a failed one carrying that text.
    return {loadError.empty(), loadError};
  }
  void InitTest() override { trace_.Add("tables.InitTest"); }
  int LevelRowCount() const override { return static_cast<int>(rows_.size()); }
  // vector::at throws std::out_of_range for a row outside the list, so a wrong row, negative ones
  // included, ends the test visibly.
  LevelType LevelRowType(int row) const override { return rows_.at(row); }
  void InitLevel(int curLevel) override { trace_.Add(fmt::format("tables.InitLevel {}", curLevel)); }

 private:
  Trace& trace_;
  std::vector<LevelType> rows_;
};

class ScriptedAds : public AdManager {
 public:
  bool videoReady = true;
  // Reads the flag at call time, so a test can change the answer between two requests. Both names
  // are ignored and nothing is traced.
  bool IsLoad(const std::string&, const std::string&) override { return videoReady; }
};

class ScriptedDiamonds : public DiamondManager {
 public:
  explicit ScriptedDiamonds(Trace& trace) : trace_(trace) {}
  bool enough = false;
  void Clean() override { trace_.Add("diamonds.Clean"); }
  // Says yes only when asked about exactly the retry cost: with enough set, IsEnough(10) is true
  // and IsEnough(5) is false. A flow that asks with another amount is therefore refused.
  bool IsEnough(int diamondNum) const override { return diamondNum == CalCostDiamondRetry() && enough; }
  int CalCostDiamondRetry() const override { return 10; }

 private:
  Trace& trace_;
};

class ScriptedAnalytics : public AnalyzeSdk {
 public:
  explicit ScriptedAnalytics(Trace& trace) : trace_(trace) {}
  std::string abValue;
  void OnEventByArgs(const std::string& eventID, const std::vector<std::string>& args) override {
    // Arguments are joined with single spaces after the event id. With no arguments the line still
    // ends in the space that follows the id, and an exact comparison has to include it.
    trace_.Add(fmt::format("event {} {}", eventID, fmt::join(args, " ")));
  }
  void OnEventValue(const std::string& eventID, const std::vector<std::string>& args, int value) override {
    // The value follows an equals sign, which keeps these lines apart from those of OnEventByArgs.
    trace_.Add(fmt::format("event {} {} = {}", eventID, fmt::join(args, " "), value));
  }
  void StartLevel(const std::string& level) override { trace_.Add("level.Start " + level); }
  void FinishLevel(const std::string& level) override { trace_.Add("level.Finish " + level); }
  void FailLevel(const std::string& level) override { trace_.Add("level.Fail " + level); }
  std::string GetABTestKey(const std::string& key) override {
    trace_.Add("ab " + key);
    // Every key gets the same answer; the trace line shows which key was asked for.
    return abValue;
  }

 private:
  Trace& trace_;
};

class ScriptedDialogue : public DialogueManager {
 public:
  bool firstNpc = false;
  // Replaces the base's own decision, so a test chooses the branch by setting firstNpc.
  bool CanShowFirstNpc() const override { return firstNpc; }
};

// Notes when the flow would load or save, without calling the base for either.
class RecordingReload : public ReloadDataManager {
 public:
  explicit RecordingReload(Trace& trace) : trace_(trace) {}
  void InitReload() override { trace_.Add("reload.InitReload"); }
  void GetData() override { trace_.Add("reload.GetData"); }
  void SetData() override { trace_.Add("reload.SetData"); }

 private:
  Trace& trace_;
};

class RecordingAudio : public AudioManager {
 public:
  explicit RecordingAudio(Trace& trace) : trace_(trace) {}
  void Init(const std::vector<std::string>& clipNames) override {
    // Clip names are joined with commas and no spaces, in the order they were passed.
    trace_.Add(fmt::format("audio.Init {}", fmt::join(clipNames, ",")));
  }
  void PlayBgm(const std::string& name) override { trace_.Add("audio.PlayBgm " + name); }
  void SetAllVolume(float bgm, float sound) override {
    trace_.Add(fmt::format("audio.SetAllVolume {} {}", bgm, sound));
  }

 private:
  Trace& trace_;
};

class RecordingEffects : public EffectManager {
 public:
  explicit RecordingEffects(Trace& trace) : trace_(trace) {}
  void AddEffAction(unsigned key, std::unique_ptr<IEffectAction> action) override {
    // The action is identified and then destroyed with the parameter when the call ends; it is not
    // handed to the base, so no effect is registered.
    trace_.Add(fmt::format("effect {} {}", key, HandlerName(action.get())));
  }
  // Tries the known types one after another and returns the first that fits. dynamic_cast also
  // accepts derived classes, so a type deriving from a listed one must be tested before it. A null
  // action, like an unlisted type, gives "?".
  static const char* HandlerName(const IEffectAction* action) {
    if (dynamic_cast<const BombEffect*>(action)) return "BombEffect";
    if (dynamic_cast<const HitMainEffect*>(action)) return "HitMainEffect";
    if (dynamic_cast<const HitWeaponFireEffect*>(action)) return "HitWeaponFireEffect";
    if (dynamic_cast<const HitWeaponLaserEffect*>(action)) return "HitWeaponLaserEffect";
    if (dynamic_cast<const HitWeaponRocketEffect*>(action)) return "HitWeaponRocketEffect";
    if (dynamic_cast<const HitWeaponThunderEffect*>(action)) return "HitWeaponThunderEffect";
    if (dynamic_cast<const HitWeaponBoomerangEffect*>(action)) return "HitWeaponBoomerangEffect";
    return "?";
  }

 private:
  Trace& trace_;
};

// Keeps the answer callback so that a test can answer the request.
class RecordingUrl : public UrlController {
 public:
  // A pointer rather than a constructor argument, unlike the recorders above: it must be set
  // before Init or GetConfig runs, as both dereference it.
  Trace* trace = nullptr;
  Answer answer;
  void Init() override { trace->Add("url.Init"); }
  void GetConfig(const std::string& packName, Answer action) override {
    trace->Add("url.GetConfig " + packName);
    // A later request replaces the callback of an earlier one. Until the first request answer is
    // empty and must not be called.
    answer = std::move(action);
  }
};

// Writes "send <name>" for each notification of the names it lists.
inline std::unique_ptr<NotificationRecorder> TraceNotifications(Trace& trace, std::vector<std::string> names) {
  // The callback keeps a reference to the trace, so the trace has to live as long as the recorder
  // can still be notified.
  return RecordNotifications("TRACE", std::move(names),
                             [&trace](const engine::mvc::Notification& n) { trace.Add("send " + n.GetName()); });
}

}  // namespace drovelGame::testing
