#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"

#include <memory>
#include <utility>

namespace engine {
namespace {

// Where the world's audio sources play; the silent backend until one is set.
struct WorldAudio final : WorldSystem {
  explicit WorldAudio(World&) {}
  std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
};

}  // namespace

AudioBackend& World::audio() { return *SystemIn<WorldAudio>(WorldSystem::kAudio).backend; }

void World::SetAudioBackend(std::unique_ptr<AudioBackend> backend) {
  SystemIn<WorldAudio>(WorldSystem::kAudio).backend =
      backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

}  // namespace engine
