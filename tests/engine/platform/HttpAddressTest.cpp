/*
 * Checks how a base and a requested address combine into an origin and a target, and how form
 * fields become a percent-encoded body. These are direct calls on literal values, with no network
 * involved.
 */
#include "engine/platform/FormEncoding.h"
#include "engine/platform/HttpAddress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::HttpAddress;

TEST(HttpAddress, SplitsOriginAndTargetOfWebAddressesOnly) {
  struct Case {
    const char* base;
    const char* url;
    const char* origin;  // null: refused
    const char* target;
  };
  // A full address overrides the base, while a path is appended to the base's own path: /prefix
  // and /api give /prefix/api. The scheme comes out in lower case, a missing path becomes / and
  // the fragment is dropped. User names, control characters, an empty host and a path without its
  // leading slash are refused.
  const std::vector<Case> cases = {
      {"", "https://cfg.example.net/api/v1/getConfig", "https://cfg.example.net", "/api/v1/getConfig"},
      {"", "HTTP://127.0.0.1:8080", "http://127.0.0.1:8080", "/"},
      {"", "http://host?x=1#frag", "http://host", "/?x=1"},
      {"https://cfg.example.net/", "/api/v1/getConfig", "https://cfg.example.net", "/api/v1/getConfig"},
      {"https://cfg.example.net/prefix", "/api", "https://cfg.example.net", "/prefix/api"},
      {"https://cfg.example.net", "http://other.example/x", "http://other.example", "/x"},
      {"", "/api/v1/getConfig", nullptr, nullptr},
      {"ftp://cfg.example.net", "/api", nullptr, nullptr},
      {"", "https://user@host/", nullptr, nullptr},
      {"", "https://host/a\nb", nullptr, nullptr},
      {"", "https:///path", nullptr, nullptr},
      {"", "api/v1", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const auto address = HttpAddress::Resolve(c.base, c.url);
    if (!c.origin) {
      EXPECT_FALSE(address) << c.url;
      continue;
    }
    ASSERT_TRUE(address) << c.url;
    EXPECT_EQ(address->origin, c.origin) << c.url;
    EXPECT_EQ(address->target, c.target) << c.url;
  }
}

TEST(FormEncoding, KeepsFieldOrderAndEscapesEverythingButUnreservedBytes) {
  EXPECT_EQ(engine::EncodeForm({}), "");
  EXPECT_EQ(engine::EncodeForm({{"z", "1"}, {"a", ""}, {"", "x"}}), "z=1&a=&=x");
  EXPECT_EQ(engine::PercentEncode("AZaz09-_.~"), "AZaz09-_.~");
  // A space becomes %20 and not +, and a real plus becomes %2B.
  EXPECT_EQ(engine::PercentEncode(" +&=%/?#\n"), "%20%2B%26%3D%25%2F%3F%23%0A");
  EXPECT_EQ(engine::PercentEncode("中"), "%E4%B8%AD");
  EXPECT_EQ(engine::PercentEncode(std::string("\0\xFF", 2)), "%00%FF");
}

}  // namespace
