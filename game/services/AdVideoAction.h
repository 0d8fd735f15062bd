#pragma once

#include "game/services/AdAction.h"

#include <mutex>
#include <set>
#include <string>

namespace drovelGame {

// The video's sink: a reward is noted and counted, and the close that follows answers the show's
// request with whether the reward came; a failure answers it with false.
class AdVideoAction : public AdAction {
 public:
  void OnLoad(const std::string& id) override { (void)id; }
  void OnClose(const std::string& id) override;
  void OnReward(const std::string& id, const std::string& type, float amount) override;
  void OnError(const std::string& id, const std::string& msg) override;

 protected:
  AdVideoAction() = default;
  friend class AdAction;
  void Wire() override { BindEvents(true); }

 private:
  // Taken up by the close of the placement's show; set and read on the SDK's thread.
  bool TakeReward(const std::string& id);

  std::mutex rewardMutex_;
  std::set<std::string> _isReward;
};

}  // namespace drovelGame
