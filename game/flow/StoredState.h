#pragma once

namespace drovelGame {

// Start-up's loading of everything stored: GameGlobalData's player state, then the stored state of
// the managers above the ground floor (share, diamonds, lucky box, storage, tracking, shop, VIP,
// guides, weapons, dialogue).
void InitStoredState();

}  // namespace drovelGame
