#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/ResetOnCopy.h"

namespace engine {

class ComponentRegistry;

// Plays one clip at a time through the world's audio backend. Sound runs in real time: the time
// scale does not slow it. A clip that is not looping stops playing once its length has passed;
// a looping one plays until stopped. Disabling the source stops it.
// Template fields: "clip" (a resource path, "GameMuice/coin"), "loop", "volume", "mute".
class AudioSource : public Component {
 public:
  static void Register(ComponentRegistry& registry);

  const AudioClipPtr& clip() const { return clip_; }
  // Changing the clip stops what plays.
  void SetClip(AudioClipPtr clip);

  // From the start of the clip; nothing plays without a clip, with an empty one, or while the
  // source is disabled (logged).
  void Play();
  void Stop();
  bool isPlaying() const { return playback_->playing; }
  // Seconds into the clip.
  float time() const { return static_cast<float>(playback_->time); }

  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  void Update() override;
  void OnDisable() override { Stop(); }

 private:
  struct Playback {
    bool playing = false;
    double time = 0;
    AudioBackend::Voice voice = 0;
  };

  AudioBackend::Voice voice();
  float heardVolume() const { return mute_ ? 0.f : volume_; }

  AudioClipPtr clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;
  ResetOnCopy<Playback> playback_;
};

}  // namespace engine
