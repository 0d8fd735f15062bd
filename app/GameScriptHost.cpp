#include "app/GameScriptHost.h"

#include "engine/core/World.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/sdl/SdlRunner.h"
#include "engine/util/DateTime.h"
#include "engine/util/ManualClock.h"
#include "engine/util/SystemTimeZone.h"
#include "game/core/GameClock.h"
#include "game/core/language/LanguageManager.h"

#include <cmath>
#include <cstdio>
#include <memory>

GameScriptHost::GameScriptHost(engine::SdlRunner& runner, engine::World& world, engine::ScriptedAds& ads)
    : runner_(runner), world_(world), ads_(ads) {}

void GameScriptHost::Advance(double seconds) {
  if (windowClosed_) return;
  const double before = world_.time().unscaledTime;
  windowClosed_ = !runner_.Advance(world_, seconds);
  // The injected clock runs with the game, so that waits move the day forward as play does.
  if (clock_) clock_->Advance(std::llround((world_.time().unscaledTime - before) * 1000.0));
}

std::string GameScriptHost::Screenshot(const std::string& file) {
  return runner_.Screenshot(world_, file) ? std::string() : "cannot write the screenshot " + file;
}

std::string GameScriptHost::SetLanguage(const std::string& code) {
  auto& languages = drovelGame::LanguageManager::Instance();
  languages.SetSystemLanguage(engine::LanguageFromLocale(code));
  languages.Init();
  return {};
}

std::string GameScriptHost::SetClock(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &year, &month, &day, &hour, &minute, &second) != 6 ||
      month < 1 || month > 12 || day < 1 || day > engine::DaysInMonth(year, month) || hour > 23 || minute > 59 ||
      second > 59) {
    return "not a date and time: " + text;
  }
  if (!clock_) {
    auto clock = std::make_unique<engine::ManualClock>(0, std::make_unique<engine::SystemTimeZone>());
    clock_ = clock.get();
    drovelGame::GameClock::Set(std::move(clock));
  }
  clock_->Set(engine::DateTime::Of(year, month, day, hour, minute, second));
  return {};
}

std::string GameScriptHost::SetAds(const std::string& answer) {
  using Answer = engine::AdsScript::Answer;
  engine::AdsScript script;
  if (answer == "notready") script.ready = false;
  else if (answer == "skipped") script.answer = Answer::Skipped;
  else if (answer == "failed") script.answer = Answer::Failed;
  else if (answer == "never") script.answer = Answer::Never;
  ads_.SetScript(script);
  return {};
}
