#pragma once

namespace drovelGame::Protocol {

// Every protocol object of the registry, whatever its parameter type.
class ProtocolBase {
 public:
  virtual ~ProtocolBase() = default;
};

// A typed request to the server: Request sends it, Response reads its answer.
template <typename T>
class IProtocol : public virtual ProtocolBase {
 public:
  virtual void Request(T param) = 0;
  virtual void Response() = 0;
};

}  // namespace drovelGame::Protocol
