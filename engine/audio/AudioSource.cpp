/*
 * Keeps a clock for each source and tells the world's backend what to make heard. Play starts the
 * clock and a voice, Update moves the clock on and wraps or ends it at the clip's length, and Stop
 * resets it. Volume and mute changes reach the backend only during playback; otherwise they wait
 * in the fields for the next Play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::Register(ComponentRegistry& registry) {
  registry.Register<AudioSource>("AudioSource")
      .Setter("clip",
              [](AudioSource& source, const nlohmann::json& value) {
                if (!value.is_string()) return false;
                // A clip that fails to load still counts as read: the source is left with a null
                // clip, and Play makes no sound.
                source.clip_ = AudioClipLibrary::Load(value.get<std::string>());
                return true;
              })
      .Field("loop", &AudioSource::loop_)
      .Setter("volume",
              [](AudioSource& source, const nlohmann::json& value) {
                if (!value.is_number()) return false;
                source.SetVolume(value.get<float>());
                return true;
              })
      .Field("mute", &AudioSource::mute_);
}

AudioBackend::Voice AudioSource::voice() {
  // Shared by all sources, so that no two get the same id; counting starts at 1 because 0 means no
  // voice yet.
  static AudioBackend::Voice lastVoice = 0;
  if (playback_->voice == 0) playback_->voice = ++lastVoice;
  return playback_->voice;
}

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    log::Warn("audio source on '{}' is disabled and cannot play", gameObject().name());
    return;
  }
  Playback& playback = *playback_;
  playback.time = 0;
  // Written as a negation so that a NaN length is refused too.
  if (!clip_ || !(clip_->length() > 0)) {
    Stop();
    return;
  }
  playback.playing = true;
  world().audio().Play(voice(), *clip_, 0, loop_, heardVolume());
}

void AudioSource::Stop() {
  Playback& playback = *playback_;
  playback.time = 0;
  if (!playback.playing) return;
  playback.playing = false;
  world().audio().Stop(playback.voice);
}

void AudioSource::SetVolume(float volume) {
  // Clamping alone would let NaN through, so values that are not finite become 0 first.
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
  if (playback_->playing) world().audio().SetVolume(playback_->voice, heardVolume());
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (playback_->playing) world().audio().SetVolume(playback_->voice, heardVolume());
}

void AudioSource::Update() {
  Playback& playback = *playback_;
  if (!playback.playing) return;
  playback.time += world().time().unscaledDeltaTime;
  const double length = clip_->length();
  if (playback.time < length) return;
  if (loop_) {
    // Keeps the overshoot, so the loop does not drift: with length 2, a time of 2.25 becomes 0.25.
    playback.time = std::fmod(playback.time, length);
  } else {
    Stop();
  }
}

}  // namespace engine
