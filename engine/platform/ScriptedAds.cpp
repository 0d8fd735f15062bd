/*
 * Plays an ads service from a script: Show checks readiness, takes the scripted result and posts
 * it through the dispatcher, so the callback does not run inside Show. Initialize must come first,
 * or every show fails.
 */
#include "engine/platform/ScriptedAds.h"

#include "engine/core/Log.h"
#include "engine/util/MainThreadDispatcher.h"

namespace engine {

ScriptedAds::ScriptedAds(MainThreadDispatcher& dispatcher, AdsScript script)
    : dispatcher_(&dispatcher), script_(std::move(script)) {}

void ScriptedAds::Initialize(std::string gameId, bool testMode) {
  gameId_ = std::move(gameId);
  testMode_ = testMode;
  initialized_ = true;
}

bool ScriptedAds::IsReady(std::string_view placement) const {
  if (!initialized_) return false;
  const auto found = script_.readyByPlacement.find(placement);
  // An entry for the placement wins both ways: false there makes it unready even when `ready` is
  // true.
  return found == script_.readyByPlacement.end() ? script_.ready : found->second;
}

void ScriptedAds::Show(std::string_view placement, ResultCallback onResult) {
  ++shows_;
  AdResult result = AdResult::Failed;
  if (!IsReady(placement)) {
    log::Warn("Ad '{}' shown while not ready: failed", placement);
  } else {
    switch (script_.answer) {
      case AdsScript::Answer::Never:
        ++unanswered_;
        // The callback is dropped unposted, so the caller hears nothing more of this show.
        return;
      case AdsScript::Answer::Finished:
        result = AdResult::Finished;
        break;
      case AdsScript::Answer::Skipped:
        result = AdResult::Skipped;
        break;
      case AdsScript::Answer::Failed:
        result = AdResult::Failed;
        break;
    }
  }
  // A null callback is allowed; the show has been counted all the same.
  if (onResult) dispatcher_->Post([onResult = std::move(onResult), result] { onResult(result); });
}

}  // namespace engine
