#pragma once

#include "engine/audio/AudioClip.h"

#include <string_view>

namespace engine {

// Sound clips by resource path ("GameMuice/coin"), each read once and shared. A clip is the WAV
// file "<path>.wav" under the asset folder; its length comes from the file's header (the data
// chunk's size over the format chunk's bytes per second), so that a run without an audio device
// knows how long every sound plays.
class AudioClipLibrary {
 public:
  // Null (logged) when the file is missing or is not a readable WAV.
  static AudioClipPtr Load(std::string_view path);
  static void Clear();
};

}  // namespace engine
