#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An http(s) address split the way the connection needs it: "https://host:8443/api?x=1" is the
// origin "https://host:8443" and the target "/api?x=1".
struct HttpAddress {
  std::string origin;
  std::string target;

  // Empty for anything but an absolute http or https address with a host.
  static std::optional<HttpAddress> Parse(std::string_view url);
  // `url` as it stands when absolute; a path ("/api/v1/getConfig") is taken under `base`.
  static std::optional<HttpAddress> Resolve(std::string_view base, std::string_view url);
};

// True for an address whose scheme is http or https (in any case) followed by "://".
bool IsWebAddress(std::string_view url);

}  // namespace engine
