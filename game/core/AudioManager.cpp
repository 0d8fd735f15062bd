/*
 * Plays music and effects through audio sources attached to one holder object in the current
 * world. Clips come from a cache filled by name; effects and music take the first idle source of
 * their list or add one, so the lists grow when plays overlap. Special sounds have a source of
 * their own per name. New sources are made through Holder, which forgets the old references and
 * creates a new object once the previous one is gone.
 */
#include "game/core/AudioManager.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/timing/TimerScheduler.h"

namespace drovelGame {

AudioManager::~AudioManager() {
  if (engine::GameObject* holder = _obj.Get()) holder->world().Destroy(holder);
}

void AudioManager::Init(const std::vector<std::string>& clipNames) {
  // Without a world no sources are made, but the clips still load; the play methods add sources on
  // demand later.
  if (Holder()) {
    for (int i = 0; i < _audioSourceCount; ++i) NewSoundSource();
    for (int i = 0; i < _audioBgmCount; ++i) NewBgmSource();
  }
  InitClip(clipNames);
}

void AudioManager::InitClip(const std::vector<std::string>& clipNames) {
  for (const std::string& name : clipNames) {
    // Cached names are skipped, so repeating the call is cheap; a failed load is not cached and is
    // tried again.
    if (_audioClipDic.contains(name)) continue;
    if (engine::AudioClipPtr clip = engine::AudioClipLibrary::Load("GameMuice/" + name)) {
      _audioClipDic.emplace(name, std::move(clip));
    }
  }
}

engine::AudioClipPtr AudioManager::GetAudioClip(const std::string& name) const {
  if (auto found = _audioClipDic.find(name); found != _audioClipDic.end()) return found->second;
  engine::log::Warn("GetAudioClip name is null{}", name);
  // A clip of zero length instead of null lets callers pass the result on unchecked.
  return std::make_shared<engine::AudioClip>("", 0.f);
}

void AudioManager::PlayBgm(const std::string& name) {
  engine::AudioSource* source = FirstFree(_audioBgmList);
  if (!source) source = NewBgmSource();
  if (!source) return;
  if (!source->clip() || source->clip()->name() != name) source->SetClip(GetAudioClip(name));
  source->Play();
}

void AudioManager::PlaySound(const std::string& name, bool isReuse) {
  engine::AudioSource* source = FirstFree(_audioSourceList);
  if (!source) source = NewSoundSource();
  if (!source) return;
  // Set again for each play, so an effect started after StopAllAudio has its volume back.
  source->SetVolume(_volumeSound);
  const bool holdsIt = source->clip() && source->clip()->name() == name;
  // isReuse only saves setting the same clip again; it does not influence which source is picked.
  if (!(isReuse && holdsIt)) source->SetClip(GetAudioClip(name));
  source->SetLoop(false);
  source->Play();
}

void AudioManager::PlaySound(const std::string& name, float delay, int count, float offset) {
  engine::GameObject* holder = Holder();
  if (!holder) return;
  engine::TimerScheduler& timers = holder->world().timers();
  // The callbacks run after this call has returned, so they hold a weak handle and do nothing once
  // it has expired.
  std::weak_ptr<AudioManager*> self = _self;
  auto play = [self, name] {
    if (auto alive = self.lock()) (*alive)->PlaySound(name);
  };
  // Bound to the holder: the plays still pending go with it.
  timers.Once(
      delay,
      [&timers, holder, play, count, offset] {
        // With delay 1, count 3 and offset 0.2 the plays come at 1, 1.2 and 1.4 s. An offset of 0
        // starts them all together, and a count of 0 plays nothing.
        for (int i = 0; i < count; ++i) {
          const float after = offset * static_cast<float>(i);
          if (after > 0) {
            timers.Once(after, play, holder);
          } else {
            play();
          }
        }
      },
      holder);
}

void AudioManager::PlaySpeciSound(const std::string& name, bool isLoop) {
  engine::AudioSource* source = SpeciSource(name);
  // A sound still playing is left alone, and the isLoop of the new call is then ignored.
  if (!source || source->isPlaying()) return;
  source->SetVolume(_volumeSound);
  source->SetLoop(isLoop);
  source->SetClip(GetAudioClip(name));
  source->Play();
}

void AudioManager::StopSpeciSound(const std::string& name) {
  // Looked up directly, because SpeciSource would create a source just to stop it.
  auto found = _speciAudioPool.find(name);
  if (found == _speciAudioPool.end()) return;
  if (engine::AudioSource* source = found->second.Get(); source && source->isPlaying()) source->Stop();
}

bool AudioManager::IsPlaying(const std::string& name) const {
  const engine::AudioSource* source = FirstHolding(_audioSourceList, name);
  return source && source->isPlaying();
}

void AudioManager::StopSound(const std::string& name) {
  if (engine::AudioSource* source = FirstHolding(_audioSourceList, name)) source->Stop();
}

engine::AudioSource* AudioManager::GetBgmSource(const std::string& name) {
  if (engine::AudioSource* source = FirstHolding(_audioBgmList, name)) return source;
  // The new source has no clip yet, so the caller has to set one; without a world the result is
  // null.
  return NewBgmSource();
}

void AudioManager::SetAllVolume(float bgm, float sound) {
  // Stored as well as applied, so sources made later start at these levels.
  _volumeBgm = bgm;
  _volumeSound = sound;
  for (const auto& source : _audioBgmList) {
    if (source) source->SetVolume(bgm);
  }
  for (const auto& source : _audioSourceList) {
    if (source) source->SetVolume(sound);
  }
}

void AudioManager::StopAllAudio() {
  for (const SourceList* list : {&_audioBgmList, &_audioSourceList}) {
    for (const auto& source : *list) {
      // Mutes without stopping: the sources play on and still count as busy in FirstFree. The
      // stored volumes are untouched.
      if (source) source->SetVolume(0);
    }
  }
}

engine::GameObject* AudioManager::Holder() {
  if (engine::GameObject* holder = _obj.Get()) return holder;
  // The sources went with their holder, so the references to them are dead; the clip cache does
  // not depend on it and stays.
  _audioBgmList.clear();
  _audioSourceList.clear();
  _speciAudioPool.clear();
  engine::World* world = engine::World::Current();
  if (!world) {
    engine::log::Warn("AudioManager has no world to hold its sources");
    return nullptr;
  }
  _obj = world->CreateObject("AudioManager");
  return _obj.Get();
}

engine::AudioSource* AudioManager::NewSource(bool loop, float volume) {
  engine::GameObject* holder = Holder();
  if (!holder) return nullptr;
  auto* source = holder->AddComponent<engine::AudioSource>();
  source->SetLoop(loop);
  source->SetVolume(volume);
  return source;
}

engine::AudioSource* AudioManager::NewSoundSource() {
  engine::AudioSource* source = NewSource(false, _volumeSound);
  if (source) _audioSourceList.emplace_back(source);
  return source;
}

engine::AudioSource* AudioManager::NewBgmSource() {
  engine::AudioSource* source = NewSource(true, _volumeBgm);
  if (source) _audioBgmList.emplace_back(source);
  return source;
}

engine::AudioSource* AudioManager::SpeciSource(const std::string& name) {
  // An entry can outlive its source when the holder is destroyed, so the reference is tested too.
  if (auto found = _speciAudioPool.find(name); found != _speciAudioPool.end() && found->second) {
    return found->second.Get();
  }
  engine::AudioSource* source = NewSource(false, _volumeSound);
  // Stored only after NewSource, which may empty the pool through Holder.
  if (source) _speciAudioPool[name] = source;
  return source;
}

engine::AudioSource* AudioManager::FirstFree(const SourceList& sources) {
  for (const auto& source : sources) {
    if (source && !source->isPlaying()) return source.Get();
  }
  return nullptr;
}

engine::AudioSource* AudioManager::FirstHolding(const SourceList& sources, const std::string& name) {
  for (const auto& source : sources) {
    // A source keeps its clip after playback ends, so a match may be silent; IsPlaying checks that
    // separately.
    if (source && source->clip() && source->clip()->name() == name) return source.Get();
  }
  return nullptr;
}

}  // namespace drovelGame
