/*
 * Registers protocols under integer keys in the shared handle and checks where requests end up. A
 * request is matched first by its key and then by its parameter type: an unknown key passes
 * silently, while a known key with the wrong type is logged and not delivered. The handle is a
 * singleton, so the fixture resets it before and after each test.
 */
#include "game/services/protocol/ProtocolHandle.h"

#include "engine/core/Log.h"
#include "game/core/Singleton.h"
#include "game/services/protocol/GameBaseLoadProtocol.h"
#include "game/services/protocol/ProtocolParam.h"

#include <gtest/gtest.h>

#include <string>

namespace drovelGame::Protocol {
namespace {

// Counts its requests; a second registration under its key must not replace it.
class CountingProtocol : public IProtocol<int> {
 public:
  // Static because the handle builds the protocol itself, so the test has no instance to ask.
  static inline int made = 0;
  static inline int requests = 0;
  CountingProtocol() { ++made; }
  void Request(int param) override { requests += param; }
  void Response() override {}
};

struct ProtocolHandleTest : ::testing::Test {
  ProtocolHandleTest() {
    Singletons::ResetAll();
    CountingProtocol::made = 0;
    CountingProtocol::requests = 0;
  }
  ~ProtocolHandleTest() override { Singletons::ResetAll(); }
  ProtocolHandle& handle() { return ProtocolHandle::Instance(); }
};

TEST_F(ProtocolHandleTest, ARequestReachesOnlyTheProtocolOfItsKeyAndType) {
  handle().Register<CountingProtocol>(7);
  handle().Register<CountingProtocol>(7);
  handle().Register<GameBaseLoadProtocol>(8);
  EXPECT_EQ(CountingProtocol::made, 1);

  engine::log::Capture log;
  handle().Request(7, 3);
  handle().Request(99, 5);  // no protocol under that key: nothing happens
  EXPECT_EQ(CountingProtocol::requests, 3);
  EXPECT_FALSE(log.Contains("does not match"));

  handle().Request(7, ProtocolParam{});
  EXPECT_TRUE(log.Contains("Key:7 does not match T:"));
  EXPECT_EQ(CountingProtocol::requests, 3);

  handle().Request(8, GameBaseLoadVO{"load", "key", true, "1"});
  EXPECT_TRUE(log.Contains("@@@@"));
}

}  // namespace
}  // namespace drovelGame::Protocol
