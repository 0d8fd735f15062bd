#pragma once

#include "engine/anim/AnimationTrack.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A method called by name, with one text argument, on the animated object when playback passes
// `time` (GameObject::SendMessage).
struct AnimationEvent {
  float time = 0;
  std::string method;
  std::string argument;
};

// Keyed animation data, a JSON resource under the asset folder ("GameAnim/MainView/anim_mainview_in"):
//
//   {
//     "length": 0.5,     // seconds; by default the time of the last key or event
//     "loop": false,     // repeats when played (by default it holds its last pose)
//     "tracks": [
//       {"path": "Panel", "property": "position", "keys": [{"time": 0, "value": [0, -2]},
//                                                          {"time": 0.5, "value": [0, 0]}]},
//       {"path": "", "property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.3, "value": 1}]},
//       {"path": "Fx", "property": "active", "keys": [{"time": 0.2, "value": true}]},
//       {"path": "Bar", "component": "CanvasGroup", "property": "alpha", "keys": [...]}
//     ],
//     "events": [{"time": 0.5, "method": "Fire", "argument": ""}]
//   }
//
// "path" is the child path from the animated object ("" for the object itself). Properties:
//   "position", "scale"           local, 2 numbers (z kept) or 3; per axis "position.x" .. "scale.z"
//   "rotation"                    local z rotation in degrees
//   "active"                      true/false
//   "color" (3 numbers, alpha kept, or 4), "alpha"
//                                 the colour of the object's first tintable component (sprite
//                                 renderer, image, text), or of the "component" named
//   any other name, with "component": the registered template field of that component type,
//                                 written with the key's value as a template would write it
//                                 (so {"atlas": ..., "name": ...} keys swap sprites).
// The clip's name is the last segment of its path. Bad tracks and events are logged and dropped.
class AnimationClip {
 public:
  explicit AnimationClip(std::string name) : name_(std::move(name)) {}
  // The clip at `path` from its JSON text; null (logged) when the text is not a clip.
  static std::shared_ptr<const AnimationClip> Parse(std::string_view path, std::string_view json);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  const std::vector<AnimationTrack>& tracks() const { return tracks_; }
  // By time.
  const std::vector<AnimationEvent>& events() const { return events_; }

  // For clips built in code.
  void SetLength(float seconds) { length_ = seconds > 0 ? seconds : 0; }
  void SetLoop(bool loop) { loop_ = loop; }
  void AddTrack(AnimationTrack track);
  void AddEvent(AnimationEvent event);

 private:
  std::string name_;
  float length_ = 0;
  bool loop_ = false;
  std::vector<AnimationTrack> tracks_;
  std::vector<AnimationEvent> events_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
