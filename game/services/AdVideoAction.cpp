#include "game/services/AdVideoAction.h"

#include "game/core/GameGlobalData.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustConfig.h"

namespace drovelGame {

void AdVideoAction::OnReward(const std::string& id, const std::string& type, float amount) {
  (void)id;
  (void)type;
  (void)amount;
  _isReward = true;
  ToMainThread([] {
    GameGlobalData::UpdateADSTime(true);
    AdjustConfig::Instance().FinishVideoTrack();
  });
}

void AdVideoAction::OnClose(const std::string& id) {
  if (Completion completion = CurrentCompletion()) {
    ToMainThread([completion, rewarded = _isReward.load()] { completion(rewarded); });
  }
  _isReward = false;
  ToMainThread([id] { AdManager::Instance().LoadVideo(id); });
}

void AdVideoAction::OnError(const std::string& id, const std::string& msg) {
  (void)msg;
  RetryLater([id] { AdManager::Instance().LoadVideo(id); });
}

}  // namespace drovelGame
