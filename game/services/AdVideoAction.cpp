/*
 * Turns the SDK's video reports into answers for waiting requests. OnReward notes the placement;
 * OnClose and OnError both take that note back, answer the placement's request through
 * ToMainThread and ask for the next load.
 */
#include "game/services/AdVideoAction.h"

#include "game/core/GameGlobalData.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustConfig.h"

namespace drovelGame {

void AdVideoAction::OnReward(const std::string& id, const std::string& type, float amount) {
  (void)type;
  (void)amount;
  {
    std::lock_guard lock(rewardMutex_);
    _isReward.insert(id);
  }
  ToMainThread([] {
    GameGlobalData::UpdateADSTime(true);
    AdjustConfig::Instance().FinishVideoTrack();
  });
}

void AdVideoAction::OnClose(const std::string& id) {
  // Taken even when no request waits, so that a reward cannot carry over to the placement's next
  // show.
  const bool rewarded = TakeReward(id);
  if (std::optional<Completion> request = TakeRequest(id); request && *request) {
    ToMainThread([completion = std::move(*request), rewarded] { completion(rewarded); });
  }
  ToMainThread([id] { AdManager::Instance().LoadVideo(id); });
}

void AdVideoAction::OnError(const std::string& id, const std::string& msg) {
  (void)msg;
  // The result is dropped on purpose: a note left here would make a later close answer true.
  TakeReward(id);
  // A show that failed is answered, so that its request does not wait for a later show's close.
  if (std::optional<Completion> request = TakeRequest(id); request && *request) {
    ToMainThread([completion = std::move(*request)] { completion(false); });
  }
  RetryLater([id] { AdManager::Instance().LoadVideo(id); });
}

bool AdVideoAction::TakeReward(const std::string& id) {
  std::lock_guard lock(rewardMutex_);
  return _isReward.erase(id) > 0;
}

}  // namespace drovelGame
