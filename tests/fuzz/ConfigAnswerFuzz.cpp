// The configuration server's answer: a body that becomes the update link only when it is a web
// address whose every byte an address may hold; the same checks stand before it is opened.
#include "FuzzInput.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/HttpAddress.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return QuietLog(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body = FuzzText(data, size);
  if (engine::IsWebAddress(body) && engine::HasOnlyUrlCharacters(body)) {
    if (const auto address = engine::HttpAddress::Parse(body)) {
      engine::HttpAddress::Resolve(address->origin, address->target);
    }
  }
  engine::HttpAddress::Resolve("https://config.example.net", body);
  return 0;
}
