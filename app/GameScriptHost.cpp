/*
 * Turns each request of a script into calls on the runner, the language manager, the clock driver,
 * the ads or the bridge. Apart from Advance, the requests answer with a text: empty when done,
 * otherwise the reason they failed. Advance runs the frames and is where the finished flag gets
 * set, after which it does nothing more.
 */
#include "app/GameScriptHost.h"

#include "app/GameClockDriver.h"
#include "engine/core/World.h"
#include "engine/platform/RecordingBridge.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/sdl/SdlRunner.h"
#include "game/core/language/LanguageManager.h"
#include "game/services/CallbackHandler.h"

GameScriptHost::GameScriptHost(engine::SdlRunner& runner, engine::World& world, engine::ScriptedAds& ads,
                               engine::RecordingBridge& bridge, int frameBudget)
    : runner_(runner), world_(world), ads_(ads), bridge_(bridge), frameBudget_(frameBudget) {}

void GameScriptHost::Advance(double seconds) {
  if (finished_) return;
  const long long wanted = engine::SdlRunner::FrameLimit(seconds, -1);
  const long long left = frameBudget_ - world_.time().frameCount;
  // With a budget of 100 at frame 90, 10 are left: a wait of 10 frames or more runs those 10 and
  // finishes, while a wait of 9 takes the ordinary path below. The sign test comes along because a
  // budget below 0 makes `left` meaningless.
  if (frameBudget_ >= 0 && left <= wanted) {
    // The command line's bound ends the run here: the frames it allows, then no more.
    finished_ = true;
    // Half a frame short, so that rounding cannot add a frame past the bound.
    if (left > 0) runner_.Advance(world_, (static_cast<double>(left) - 0.5) / 60.0);
    return;
  }
  finished_ = !runner_.Advance(world_, seconds);
}

std::string GameScriptHost::Screenshot(const std::string& file) {
  return runner_.Screenshot(world_, file) ? std::string() : "cannot write the screenshot " + file;
}

std::string GameScriptHost::SetLanguage(const std::string& code) {
  auto& languages = drovelGame::LanguageManager::Instance();
  // The language goes in first, so that Init runs with the new one in place.
  languages.SetSystemLanguage(engine::LanguageFromLocale(code));
  languages.Init();
  return {};
}

std::string GameScriptHost::SetClock(const std::string& text) {
  const auto local = GameClockDriver::ParseLocalDateTime(text);
  // Refused before In is called, so a bad text neither makes a driver nor touches the clock.
  if (!local) return "not a date and time: " + text;
  GameClockDriver::In(world_).SetLocalTime(*local);
  return {};
}

std::string GameScriptHost::SetAds(const std::string& answer) {
  using Answer = engine::AdsScript::Answer;
  // A new script for each call, so nothing stays from an earlier answer; a word other than the
  // four below sends the defaults.
  engine::AdsScript script;
  if (answer == "notready") script.ready = false;
  else if (answer == "skipped") script.answer = Answer::Skipped;
  else if (answer == "failed") script.answer = Answer::Failed;
  else if (answer == "never") script.answer = Answer::Never;
  ads_.SetScript(script);
  return {};
}

std::string GameScriptHost::SetBridgeReply(const std::string& method, const std::string& message) {
  // Addressed to the object name under which main creates the CallbackHandler.
  bridge_.SetReply(method, CallbackHandler::kObjectName, message);
  return {};
}
