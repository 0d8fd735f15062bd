#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

// Where audio sources send their sound. The sources keep the timeline themselves (what plays, for
// how long, when it ends), so a run behaves the same with any backend; a backend only makes the
// sound heard. A voice is one source's channel, named by the source's id.
class AudioBackend {
 public:
  using Voice = uint64_t;

  virtual ~AudioBackend() = default;
  // Starts the voice (cutting what it played) on `clip` from `offset` seconds in.
  virtual void Play(Voice voice, const AudioClip& clip, float offset, bool loop, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
  // 0..1, with the source's mute already applied.
  virtual void SetVolume(Voice voice, float volume) = 0;
};

}  // namespace engine
