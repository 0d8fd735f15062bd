#pragma once

#include "engine/platform/AdsService.h"

#include <map>
#include <string>

namespace engine {

class MainThreadDispatcher;

// What the headless ads service is told to do.
struct AdsScript {
  enum class Answer { Finished, Skipped, Failed, Never };
  bool ready = true;
  // Readiness of particular placements, overriding `ready` (the empty name is the default one).
  std::map<std::string, bool, std::less<>> readyByPlacement;
  Answer answer = Answer::Finished;
};

// The headless ads service: readiness and the answer of each show follow a script that tests and
// simulated play set. An answer other than Never is posted at once, so it arrives at the start of
// the next frame.
class ScriptedAds : public AdsService {
 public:
  explicit ScriptedAds(MainThreadDispatcher& dispatcher, AdsScript script = {});

  void Initialize(std::string gameId, bool testMode) override;
  bool IsReady(std::string_view placement = {}) const override;
  void Show(std::string_view placement, ResultCallback onResult) override;

  void SetScript(AdsScript script) { script_ = std::move(script); }

  const std::string& gameId() const { return gameId_; }
  bool initialized() const { return initialized_; }
  bool testMode() const { return testMode_; }
  // Shows asked for, and those left unanswered under Never.
  int shows() const { return shows_; }
  int unanswered() const { return unanswered_; }

 private:
  MainThreadDispatcher* dispatcher_;
  AdsScript script_;
  std::string gameId_;
  bool initialized_ = false;
  bool testMode_ = false;
  int shows_ = 0;
  int unanswered_ = 0;
};

}  // namespace engine
