#pragma once

#include "engine/anim/AnimationLibrary.h"
#include "TestPaths.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Resources.h"
#include "engine/render/AtlasLibrary.h"
#include "engine/render/TextureLibrary.h"

#include <string>

namespace enginetest {

// Points the resources at the rendering fixtures while it lives, with every asset cache empty, so
// that each test loads (and logs) for itself.
class FixtureAssets {
 public:
  FixtureAssets() : previous_(engine::Resources::Root()) {
    ClearCaches();
    engine::Resources::SetRoot(TEST_FIXTURE_DIR "/render");
  }
  ~FixtureAssets() {
    ClearCaches();
    engine::Resources::SetRoot(previous_);
  }
  FixtureAssets(const FixtureAssets&) = delete;
  FixtureAssets& operator=(const FixtureAssets&) = delete;

 private:
  static void ClearCaches() {
    engine::AtlasLibrary::Clear();
    engine::TextureLibrary::Clear();
    engine::AnimationLibrary::Clear();
    engine::AudioClipLibrary::Clear();
  }

  std::string previous_;
};

}  // namespace enginetest
