#pragma once

#include "game/core/Singleton.h"

#include <string>
#include <vector>

namespace drovelGame {

// Music and sound effects from the clips loaded at start-up.
class AudioManager : public Singleton<AudioManager> {
 public:
  // Makes the sources and loads the clips "GameMuice/<name>".
  virtual void Init(const std::vector<std::string>& clipNames) { (void)clipNames; }
  virtual void PlayBgm(const std::string& name) { (void)name; }
  virtual void SetAllVolume(float bgm, float sound) {
    (void)bgm;
    (void)sound;
  }

 protected:
  AudioManager() = default;
};

}  // namespace drovelGame
