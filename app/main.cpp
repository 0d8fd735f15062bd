#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlRunner.h"

int main(int argc, char** argv) {
  Options options;
  if (auto exit = options.Parse(argc, argv)) return *exit;
  engine::log::Info("quellmark starting");

  engine::SdlRunner runner({options.headless, options.seconds, options.frames, options.screenshot, {}});
  engine::World world;
  if (!runner.Open(world)) return 1;
  return runner.Run(world);
}
