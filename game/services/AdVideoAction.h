#pragma once

#include "game/services/AdAction.h"

#include <atomic>

namespace drovelGame {

// The video's sink: a reward is noted and counted, and the close that follows completes the show
// with whether the reward came.
class AdVideoAction : public AdAction {
 public:
  void OnLoad(const std::string& id) override { (void)id; }
  void OnClose(const std::string& id) override;
  void OnReward(const std::string& id, const std::string& type, float amount) override;
  void OnError(const std::string& id, const std::string& msg) override;

  bool isReward() const { return _isReward; }

 protected:
  AdVideoAction() = default;
  friend class AdAction;
  void Wire() override { BindEvents(true); }

 private:
  // Set and read on the SDK's thread.
  std::atomic<bool> _isReward = false;
};

}  // namespace drovelGame
