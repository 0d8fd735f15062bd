#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

#include <string_view>

namespace engine {

// Animation clips and animator controllers by resource path, each parsed once and shared.
class AnimationLibrary {
 public:
  // Null (logged) when missing or malformed.
  static AnimationClipPtr LoadClip(std::string_view path);
  static AnimatorControllerPtr LoadController(std::string_view path);
  static void Clear();
};

}  // namespace engine
