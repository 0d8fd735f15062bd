// Play scripts: the parser, then the runner over an empty scene with a host that does nothing.
#include "FuzzInput.h"
#include "engine/core/World.h"
#include "engine/script/Script.h"
#include "engine/script/ScriptRunner.h"
#include "engine/store/KeyValueStore.h"

#include <sstream>
#include <variant>

namespace {

class IdleHost : public engine::ScriptHost {
 public:
  void Advance(double) override {}
  std::string Screenshot(const std::string&) override { return ""; }
  std::string SetLanguage(const std::string&) override { return ""; }
  std::string SetClock(const std::string&) override { return ""; }
  std::string SetAds(const std::string&) override { return ""; }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return QuietLog(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto parsed = engine::ParseScript(FuzzText(data, size));
  auto* commands = std::get_if<std::vector<engine::ScriptCommand>>(&parsed);
  if (!commands) return 0;
  // "log FILE" writes a file of the script's choosing: not while fuzzing.
  std::erase_if(*commands, [](const engine::ScriptCommand& c) { return c.name == "log"; });
  static engine::World world;
  static engine::KeyValueStore store(":memory:");
  IdleHost host;
  std::ostringstream out;
  engine::ScriptRunner(world, store, host, out).Run(*commands);
  return 0;
}
