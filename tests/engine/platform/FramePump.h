#pragma once

#include "engine/core/World.h"

#include <chrono>
#include <functional>
#include <thread>

// Steps frames, as the game loop would, until `done` holds or `limit` of real time has passed.
// Answers the number of frames stepped.
inline int PumpFrames(engine::World& world, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int frames = 0;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    world.StepFrames(1);
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return frames;
}
