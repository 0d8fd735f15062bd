#pragma once

#include <string>
#include <string_view>

namespace engine {

// Hands an address to the desktop's opener (/usr/bin/xdg-open) as its one argument, without a
// shell and without waiting for it. False, logged, when the address holds a byte that no address
// may hold or the opener cannot be started.
bool OpenWithDesktopOpener(const std::string& url);

// The same with the opener at `program`, an absolute path. The opener never sees the game's
// environment: only what it needs to reach the desktop session, and a fixed PATH.
bool OpenWithOpener(const std::string& program, const std::string& url);

// True when every byte is one an address may hold: letters, digits, "-._~", the delimiters
// ":/?#[]@!$&'()*+,;=" and "%" of an escape. No space, quote, backquote, backslash, control or
// non-ASCII byte.
bool HasOnlyUrlCharacters(std::string_view url);

}  // namespace engine
