#pragma once

namespace drovelGame {

// Plugs the subsystems into the ground floor's hooks: the facade's proxies and commands, the
// battle's level builder and the SDK services the ground floor reports to. The ground floor knows
// none of them by name, so this runs before the facade is first used; running it again is harmless.
void WireGame();

}  // namespace drovelGame
