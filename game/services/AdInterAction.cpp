#include "game/services/AdInterAction.h"

#include "game/core/GameGlobalData.h"
#include "game/services/AdManager.h"

namespace drovelGame {

void AdInterAction::OnClose(const std::string& id) {
  if (std::optional<Completion> request = TakeRequest(id); request && *request) {
    ToMainThread([completion = std::move(*request)] { completion(true); });
    ToMainThread([] { GameGlobalData::UpdateADSTime(false); });
  }
  // The next ad is asked for on the main thread, where the manager lives.
  ToMainThread([] { AdManager::Instance().LoadInterstitial(AdManager::AD_INTERSTITIAL); });
}

void AdInterAction::OnError(const std::string& id, const std::string& msg) {
  (void)msg;
  // A show that failed is answered, so that its request does not wait for a later show's close.
  if (std::optional<Completion> request = TakeRequest(id); request && *request) {
    ToMainThread([completion = std::move(*request)] { completion(false); });
  }
  RetryLater([] { AdManager::Instance().LoadInterstitial(AdManager::AD_INTERSTITIAL); });
}

}  // namespace drovelGame
