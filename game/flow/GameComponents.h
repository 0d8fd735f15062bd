#pragma once

namespace drovelGame {

// Wires the game (WireGame) and registers its component types with the engine's registry, so
// that templates can name them; the executable calls it once before the scene is built.
void RegisterGameComponents();

}  // namespace drovelGame
