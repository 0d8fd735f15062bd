#pragma once

#include <any>

namespace drovelGame::Protocol {

// An untyped request parameter.
struct ProtocolParam {
  std::any param;
};

}  // namespace drovelGame::Protocol
