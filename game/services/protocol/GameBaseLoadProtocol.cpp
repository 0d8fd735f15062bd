/*
 * Answers both protocol calls with a log line alone; the request's parameter is not read and
 * nothing is sent.
 */
#include "game/services/protocol/GameBaseLoadProtocol.h"

#include "engine/core/Log.h"

namespace drovelGame::Protocol {

void GameBaseLoadProtocol::Request(GameBaseLoadVO param) {
  (void)param;
  engine::log::Info("@@@@");
}

void GameBaseLoadProtocol::Response() { engine::log::Error("GameBaseLoadProtocol::Response is not implemented"); }

}  // namespace drovelGame::Protocol
