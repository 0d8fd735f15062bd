#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/Singleton.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace drovelGame {

// Music and sound effects from the clips loaded at start-up ("GameMuice/<name>"). All sources sit
// on one holder object "AudioManager" of the current world: a few reusable effect sources, the
// looping music sources, and one dedicated source per name for sounds that must not overlap
// themselves. Sources are taken only when they are not playing and new ones are made only when all
// are busy; none is ever destroyed. A new source gets the stored volume, so a muted game stays mute.
class AudioManager : public Singleton<AudioManager> {
 public:
  ~AudioManager() override;

  // Makes the holder when there is none, the effect and music sources, then loads the clips.
  virtual void Init(const std::vector<std::string>& clipNames);
  // Loads each clip not loaded yet; a clip that cannot be read is left out (the loader logs it).
  void InitClip(const std::vector<std::string>& clipNames);
  // An unknown name is logged and gives an empty clip, which plays nothing.
  engine::AudioClipPtr GetAudioClip(const std::string& name) const;

  // On the first free music source.
  virtual void PlayBgm(const std::string& name);
  void PlaySound(const std::string& name) { PlaySound(name, false); }
  // On the first free effect source, once. `isReuse` keeps the clip a source already holds.
  void PlaySound(const std::string& name, bool isReuse);
  // `count` plays, `offset` seconds apart, the first after `delay` seconds of scaled time.
  void PlaySound(const std::string& name, float delay, int count, float offset);
  // On the name's own source, unless that one is still playing.
  void PlaySpeciSound(const std::string& name) { PlaySpeciSound(name, false); }
  void PlaySpeciSound(const std::string& name, bool isLoop);
  void StopSpeciSound(const std::string& name);
  // Whether the first effect source holding the clip plays; false when none holds it.
  bool IsPlaying(const std::string& name) const;
  void StopSound(const std::string& name);
  // The music source holding the clip, else a new music source; null without a world.
  engine::AudioSource* GetBgmSource(const std::string& name);

  // Stores both volumes and applies them to every music and every effect source.
  virtual void SetAllVolume(float bgm, float sound);
  // Silences every music and effect source, leaving them playing and the stored volumes as they are.
  void StopAllAudio();

  // For tests and tools: the sources made so far.
  const std::vector<engine::Ref<engine::AudioSource>>& soundSources() const { return _audioSourceList; }
  const std::vector<engine::Ref<engine::AudioSource>>& bgmSources() const { return _audioBgmList; }
  engine::GameObject* holder() const { return _obj.Get(); }

 protected:
  AudioManager() = default;

 private:
  using SourceList = std::vector<engine::Ref<engine::AudioSource>>;

  // The holder object, found or made in the current world; null (logged) without a world. A holder
  // that went with its world takes its sources along, so the lists are emptied.
  engine::GameObject* Holder();
  engine::AudioSource* NewSource(bool loop, float volume);
  engine::AudioSource* NewSoundSource();
  engine::AudioSource* NewBgmSource();
  engine::AudioSource* SpeciSource(const std::string& name);
  static engine::AudioSource* FirstFree(const SourceList& sources);
  static engine::AudioSource* FirstHolding(const SourceList& sources, const std::string& name);

  std::unordered_map<std::string, engine::AudioClipPtr> _audioClipDic;
  std::unordered_map<std::string, engine::Ref<engine::AudioSource>> _speciAudioPool;
  SourceList _audioBgmList;
  SourceList _audioSourceList;
  engine::Ref<engine::GameObject> _obj;
  int _audioSourceCount = 5;
  int _audioBgmCount = 1;
  float _volumeBgm = 1;
  float _volumeSound = 1;
  // Pending delayed plays hold this weakly, so that none reaches a manager that was reset.
  std::shared_ptr<AudioManager*> _self = std::make_shared<AudioManager*>(this);
};

}  // namespace drovelGame
