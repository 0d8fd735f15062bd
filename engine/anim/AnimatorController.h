#pragma once

#include "engine/anim/AnimationClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The states an Animator can play, by name, on each of its layers; each state plays one clip at
// a speed. A JSON resource under the asset folder ("GameAnim/MainView/MainView"):
//
//   {"layers": [{"name": "Base Layer", "defaultState": "idle",
//                "states": [{"name": "idle", "clip": "GameAnim/MainView/idle"},
//                           {"name": "anim_mainview_in", "clip": "GameAnim/MainView/anim_mainview_in",
//                            "speed": 1}]}]}
//
// "defaultState" (optional) is the state a layer is in when its animator starts; without it the
// layer plays nothing until told. A state whose clip is missing (logged) plays as a clip of no
// length, which ends at once.
class AnimatorController {
 public:
  struct State {
    std::string name;
    AnimationClipPtr clip;
    float speed = 1;
  };
  struct Layer {
    std::string name;
    std::string defaultState;
    std::vector<State> states;

    const State* Find(std::string_view state) const;
  };

  // The controller at `path` from its JSON text; null (logged) when the text is not one.
  static std::shared_ptr<const AnimatorController> Parse(std::string_view path, std::string_view json);

  // For controllers built in code: the index of the new layer.
  int AddLayer(std::string name, std::string defaultState = {});
  // False (logged) for a layer that does not exist.
  bool AddState(int layer, std::string name, AnimationClipPtr clip, float speed = 1);

  const std::vector<Layer>& layers() const { return layers_; }

 private:
  std::vector<Layer> layers_;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
