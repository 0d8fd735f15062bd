#pragma once

#include <string>

namespace drovelGame::Protocol {

// The parameters of the base-load request.
struct GameBaseLoadVO {
  std::string proptocolName;
  std::string keyName;
  bool isTutorial = false;
  std::string tutorialState;
};

}  // namespace drovelGame::Protocol
