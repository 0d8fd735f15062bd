#include "game/services/AdInterAction.h"

#include "game/core/GameGlobalData.h"
#include "game/services/AdManager.h"

namespace drovelGame {

void AdInterAction::OnClose(const std::string& id) {
  (void)id;
  if (Completion completion = CurrentCompletion()) {
    ToMainThread([completion] { completion(true); });
    ToMainThread([] { GameGlobalData::UpdateADSTime(false); });
  }
  // The next ad is asked for on the main thread, where the manager lives.
  ToMainThread([] { AdManager::Instance().LoadInterstitial(AdManager::AD_INTERSTITIAL); });
}

void AdInterAction::OnError(const std::string& id, const std::string& msg) {
  (void)id;
  (void)msg;
  RetryLater([] { AdManager::Instance().LoadInterstitial(AdManager::AD_INTERSTITIAL); });
}

}  // namespace drovelGame
