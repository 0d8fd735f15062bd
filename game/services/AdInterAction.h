#pragma once

#include "game/services/AdAction.h"

namespace drovelGame {

// The interstitial's sink: a close answers the show's request with true and asks for the next ad;
// a failure answers it with false and the load is retried after the reload time.
class AdInterAction : public AdAction {
 public:
  void OnLoad(const std::string& id) override { (void)id; }
  void OnClose(const std::string& id) override;
  void OnError(const std::string& id, const std::string& msg) override;

 protected:
  AdInterAction() = default;
  friend class AdAction;
  void Wire() override { BindEvents(false); }
};

}  // namespace drovelGame
