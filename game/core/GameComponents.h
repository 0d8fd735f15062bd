#pragma once

namespace drovelGame {

// Registers the game's component types with the engine's registry, so that templates can name
// them; the executable calls it once before the scene is built.
void RegisterGameComponents();

}  // namespace drovelGame
