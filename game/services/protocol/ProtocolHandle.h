#pragma once

#include "engine/core/Log.h"
#include "game/core/Singleton.h"
#include "game/services/protocol/IProtocol.h"

#include <cstdint>
#include <map>
#include <memory>
#include <typeinfo>
#include <utility>

namespace drovelGame::Protocol {

// Routes typed requests to the protocol registered under a numeric key.
class ProtocolHandle : public Singleton<ProtocolHandle> {
 public:
  // Maps a free key to a new P; a taken key keeps its protocol.
  template <typename P>
  void Register(uint32_t key) {
    if (!_dic.contains(key)) _dic.emplace(key, std::make_unique<P>());
  }

  // Hands `param` to the key's protocol when that takes a T; an unknown key does nothing.
  template <typename T>
  void Request(uint32_t key, T param) {
    const auto found = _dic.find(key);
    if (found == _dic.end()) return;
    if (auto* protocol = dynamic_cast<IProtocol<T>*>(found->second.get())) {
      protocol->Request(std::move(param));
    } else {
      engine::log::Error("Key:{} does not match T:{}", key, typeid(T).name());
    }
  }

 protected:
  ProtocolHandle() = default;

 private:
  std::map<uint32_t, std::unique_ptr<ProtocolBase>> _dic;
};

}  // namespace drovelGame::Protocol
