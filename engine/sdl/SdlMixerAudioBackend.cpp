/*
 * Plays voices on a fixed set of SDL2_mixer channels and remembers in a parallel table which voice
 * last took each one. Play loads a clip through the chunk cache, lets the mixer pick a channel and
 * records the voice there; Stop, SetVolume and IsSounding find it again through ChannelOf. Nothing
 * clears a table entry when a sound ends by itself, so an entry counts only while the mixer
 * reports its channel as playing.
 */
#include "engine/sdl/SdlMixerAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

// Maps 0..1 onto the mixer's 0..128, so 0.5 becomes 64 and 1.5 is held at 128. NaN and infinities
// become silence, as they must not reach the rounding.
int MixerVolume(float volume) {
  return std::isfinite(volume) ? static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)) : 0;
}

}  // namespace

std::unique_ptr<AudioBackend> SdlMixerAudioBackend::Open() {
  static std::atomic<bool> warned{false};
  auto silent = [](const char* what) -> std::unique_ptr<AudioBackend> {
    if (!warned.exchange(true)) log::Warn("no audio device ({}): the game plays silently", what);
    return std::make_unique<NullAudioBackend>();
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(SDL_GetError());
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    // The mixer's message is read and logged before the subsystem shuts down, and the quit
    // balances the successful init above.
    auto backend = silent(Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return backend;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  // Computed from the format the mixer reports, since Play turns offsets into bytes of decoded
  // samples: 16 bits in 2 channels makes 4 bytes per frame.
  const int bytesPerFrame = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * channels);
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<AudioBackend>(new SdlMixerAudioBackend(frequency, bytesPerFrame));
}

SdlMixerAudioBackend::SdlMixerAudioBackend(int frequency, int bytesPerFrame)
    : frequency_(frequency), bytesPerFrame_(bytesPerFrame), channels_(kChannels) {}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
  // Order matters: playback halts first, then the tails go, then the chunks whose samples they
  // point into, and the device closes last.
  Mix_HaltChannel(-1);
  for (int channel = 0; channel < kChannels; ++channel) Release(channel);
  for (auto& [file, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudioBackend::Chunk(const std::string& file) {
  // A failed load stays in the map as null, so the file is neither read nor logged again.
  auto [found, added] = chunks_.try_emplace(file, nullptr);
  if (added) {
    found->second = Mix_LoadWAV(file.c_str());
    if (!found->second) log::Error("sound not playable: {} ({})", file, Mix_GetError());
  }
  return found->second;
}

int SdlMixerAudioBackend::ChannelOf(Voice voice) const {
  for (int channel = 0; channel < kChannels; ++channel) {
    // The playing check rejects a voice whose sound has ended but whose entry is still in the
    // table.
    if (channels_[static_cast<size_t>(channel)].voice == voice && Mix_Playing(channel)) return channel;
  }
  return -1;
}

void SdlMixerAudioBackend::Release(int channel) {
  Channel& slot = channels_[static_cast<size_t>(channel)];
  slot.voice = 0;
  if (slot.tail) {
    // Freeing a chunk halts it; the mixer never frees the clip's samples it points into.
    Mix_FreeChunk(slot.tail);
    slot.tail = nullptr;
  }
}

void SdlMixerAudioBackend::Play(Voice voice, const AudioClip& clip, float offset, bool loop, float volume) {
  // Stopping first keeps a voice on one channel at most, and it happens even when the new clip
  // turns out to be unplayable.
  Stop(voice);
  if (clip.file().empty()) return;
  Mix_Chunk* chunk = Chunk(clip.file());
  if (!chunk) return;
  Mix_Chunk* tail = nullptr;
  if (std::isfinite(offset) && offset > 0) {
    // Rounded down to a whole frame so that left and right samples stay paired: 0.5 s at 44100 Hz
    // is 22050 frames, or 88200 bytes at 4 per frame.
    const double frames = std::floor(static_cast<double>(offset) * frequency_);
    const double skip = frames * bytesPerFrame_;
    if (skip >= chunk->alen) return;  // starts past its end: nothing to hear
    tail = Mix_QuickLoad_RAW(chunk->abuf + static_cast<size_t>(skip), chunk->alen - static_cast<Uint32>(skip));
  }
  // A looping voice started part-way plays on to the end once (the sources always start at 0).
  const int channel = Mix_PlayChannel(-1, tail ? tail : chunk, loop && !tail ? -1 : 0);
  if (channel < 0 || channel >= kChannels) {
    if (tail) Mix_FreeChunk(tail);
    return;  // every channel busy: this sound goes unheard, its source keeps its timeline
  }
  // The channel may still hold the tail of a sound that ended by itself; it is freed here, before
  // the entry is overwritten and the pointer lost.
  Release(channel);
  channels_[static_cast<size_t>(channel)] = {voice, tail};
  // A mixer channel keeps its volume from one sound to the next, so it is set for each new one,
  // once the channel is known.
  Mix_Volume(channel, MixerVolume(volume));
}

void SdlMixerAudioBackend::Stop(Voice voice) {
  const int channel = ChannelOf(voice);
  // A voice that already finished has nothing to halt; its tail, if any, waits for the channel's
  // next use or the destructor.
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  Release(channel);
}

void SdlMixerAudioBackend::SetVolume(Voice voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlMixerAudioBackend::IsSounding(Voice voice) const { return ChannelOf(voice) >= 0; }

}  // namespace engine
