#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// Makes the audio sources heard through SDL2_mixer: each voice plays on a mixer channel of its
// own while it sounds, the clip decoded once into memory and shared. The sources still decide
// when a clip ends; a channel that the mixer finished early or that another voice took is
// simply not stopped twice. Music is a looping source like any other, on a channel of its own.
class SdlMixerAudioBackend final : public AudioBackend {
 public:
  static constexpr int kChannels = 32;

  // The mixer on the system's audio device; without a device (or with SDL_AUDIODRIVER naming
  // none that works) the silent backend, logged once per process.
  static std::unique_ptr<AudioBackend> Open();

  ~SdlMixerAudioBackend() override;
  SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
  SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

  void Play(Voice voice, const AudioClip& clip, float offset, bool loop, float volume) override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;

  // The voice sounds on a mixer channel now (for tests).
  bool IsSounding(Voice voice) const;

 private:
  struct Channel {
    Voice voice = 0;            // 0: free
    Mix_Chunk* tail = nullptr;  // a view of a clip from an offset, owned here
  };

  SdlMixerAudioBackend(int frequency, int bytesPerFrame);
  Mix_Chunk* Chunk(const std::string& file);
  // The channel the voice plays on, or -1.
  int ChannelOf(Voice voice) const;
  void Release(int channel);

  int frequency_;
  int bytesPerFrame_;
  std::map<std::string, Mix_Chunk*> chunks_;  // null for files that failed to load
  std::vector<Channel> channels_;
};

}  // namespace engine
