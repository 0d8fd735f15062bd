#pragma once

#include "engine/platform/ScriptedAds.h"
#include "engine/script/ScriptRunner.h"

namespace engine {
class RecordingBridge;
class SdlRunner;
class World;
}  // namespace engine

// Carries out what a play script asks of the game: runs its frames through the desktop runner,
// takes screenshots, and sets the language, the clock and the answers of the ads and the Java side. `frameBudget`
// (below 0: none) is how many frames the command line lets the whole run take; once they are run, or the window is
// closed, or the run is asked to stop, the script ends.
class GameScriptHost : public engine::ScriptHost {
 public:
  GameScriptHost(engine::SdlRunner& runner, engine::World& world, engine::ScriptedAds& ads,
                 engine::RecordingBridge& bridge, int frameBudget);

  void Advance(double seconds) override;
  bool Finished() const override { return finished_; }
  std::string Screenshot(const std::string& file) override;
  std::string SetLanguage(const std::string& code) override;
  std::string SetClock(const std::string& localDateTime) override;
  std::string SetAds(const std::string& answer) override;
  std::string SetBridgeReply(const std::string& method, const std::string& message) override;

 private:
  engine::SdlRunner& runner_;
  engine::World& world_;
  engine::ScriptedAds& ads_;
  engine::RecordingBridge& bridge_;
  int frameBudget_;
  bool finished_ = false;
};
