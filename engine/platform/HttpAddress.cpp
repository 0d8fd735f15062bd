/*
 * Splits a web address into origin and target by searching for its delimiters, without decoding or
 * checking escapes. Resolve puts a path under a base address first and then goes through the same
 * Parse.
 */
#include "engine/platform/HttpAddress.h"

#include "engine/util/AsciiLower.h"

#include <algorithm>

namespace engine {
namespace {

// The scheme in lower case, or empty when the address has none of ours.
std::string WebScheme(std::string_view url) {
  const size_t separator = url.find("://");
  if (separator == std::string_view::npos) return {};
  std::string scheme = AsciiLower(url.substr(0, separator));
  return scheme == "http" || scheme == "https" ? scheme : std::string{};
}

}  // namespace

bool IsWebAddress(std::string_view url) { return !WebScheme(url).empty(); }

std::optional<HttpAddress> HttpAddress::Parse(std::string_view url) {
  const std::string scheme = WebScheme(url);
  if (scheme.empty()) return std::nullopt;
  const std::string_view rest = url.substr(url.find("://") + 3);
  const size_t pathStart = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, pathStart);
  // Control characters and spaces have no place in an address; refuse rather than send them.
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
  });
  if (authority.empty() || authority.find('@') != std::string_view::npos || !clean) return std::nullopt;
  HttpAddress address;
  address.origin = scheme + "://" + std::string(authority);
  address.target = pathStart == std::string_view::npos ? "/" : std::string(rest.substr(pathStart));
  if (address.target.front() != '/') address.target.insert(0, "/");
  // A fragment is for the client's own use and is not part of an HTTP request.
  if (const size_t fragment = address.target.find('#'); fragment != std::string::npos) address.target.resize(fragment);
  return address;
}

std::optional<HttpAddress> HttpAddress::Resolve(std::string_view base, std::string_view url) {
  if (!url.empty() && url.front() == '/') {
    std::string joined(base);
    while (!joined.empty() && joined.back() == '/') joined.pop_back();
    return Parse(joined + std::string(url));
  }
  return Parse(url);
}

}  // namespace engine
