#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// The backend of headless runs: every sound is silent, its timeline unchanged.
class NullAudioBackend final : public AudioBackend {
 public:
  void Play(Voice, const AudioClip&, float, bool, float) override {}
  void Stop(Voice) override {}
  void SetVolume(Voice, float) override {}
};

}  // namespace engine
