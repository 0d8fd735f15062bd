#pragma once

#include "engine/platform/ScriptedAds.h"
#include "engine/script/ScriptRunner.h"

namespace engine {
class ManualClock;
class SdlRunner;
class World;
}  // namespace engine

// Carries out what a play script asks of the game: runs its frames through the desktop runner,
// takes screenshots, and sets the language, the clock and the ads' answers.
class GameScriptHost : public engine::ScriptHost {
 public:
  GameScriptHost(engine::SdlRunner& runner, engine::World& world, engine::ScriptedAds& ads);

  void Advance(double seconds) override;
  std::string Screenshot(const std::string& file) override;
  std::string SetLanguage(const std::string& code) override;
  std::string SetClock(const std::string& localDateTime) override;
  std::string SetAds(const std::string& answer) override;

 private:
  engine::SdlRunner& runner_;
  engine::World& world_;
  engine::ScriptedAds& ads_;
  engine::ManualClock* clock_ = nullptr;  // installed by the first `clock`; owned by GameClock
  bool windowClosed_ = false;
};
