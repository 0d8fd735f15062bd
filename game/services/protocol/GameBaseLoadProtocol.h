#pragma once

#include "game/services/protocol/GameBaseLoadVO.h"
#include "game/services/protocol/IProtocol.h"

namespace drovelGame::Protocol {

// The base-load request; only a skeleton so far: the server has no such service yet.
class GameBaseLoadProtocol : public IProtocol<GameBaseLoadVO> {
 public:
  void Request(GameBaseLoadVO param) override;
  // Not implemented: logged as an error instead of answering.
  void Response() override;
};

}  // namespace drovelGame::Protocol
