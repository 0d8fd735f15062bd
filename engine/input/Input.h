#pragma once

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

#include <deque>
#include <string>
#include <string_view>

namespace engine {

// One finger (the mouse stands in for it on the desktop) and the text typed on a keyboard.
//
// The desktop backend and tests feed raw events at any time; the world turns them into this
// frame's state at the start of each frame (`BeginFrame`). A frame shows at most one press or
// release, so a press and a release fed between two frames give a Began frame and then an Ended
// frame, and no tap is lost.
class Input {
 public:
  // Raw events, in screen pixels from the bottom-left.
  void PressFinger(Vec2 position);
  void MoveFinger(Vec2 position);
  void ReleaseFinger(Vec2 position);
  void ReleaseFinger() { ReleaseFinger(lastFed_); }
  // A press and a release at one point.
  void Tap(Vec2 position);
  // Typed text in UTF-8; '\b' stands for a backspace and '\n' for the return key.
  void TypeText(std::string_view text) { pendingText_ += text; }

  void BeginFrame();

  // True from the frame the finger touched down to the frame it lifted, both included.
  bool touching() const { return touching_; }
  int touchCount() const { return touching_ ? 1 : 0; }
  // This frame's touch; meaningful only while `touching()`.
  const Touch& touch() const { return touch_; }
  // Touched down this frame.
  bool fingerDown() const { return touching_ && touch_.phase == TouchPhase::Began; }
  // Lifted this frame.
  bool fingerUp() const { return touching_ && touch_.phase == TouchPhase::Ended; }
  // On the screen this frame, the frame it touched down included, the frame it lifted not.
  bool fingerHeld() const { return touching_ && touch_.phase != TouchPhase::Ended; }
  // The last known finger (or mouse) position.
  Vec2 position() const { return touch_.position; }
  // Text typed since the previous frame.
  const std::string& typedText() const { return typedText_; }

 private:
  struct RawEvent {
    enum class Kind { Press, Move, Release } kind;
    Vec2 position;
  };

  std::deque<RawEvent> pending_;
  std::string pendingText_;
  Vec2 lastFed_;
  bool down_ = false;  // the finger is down as of the events taken so far
  bool touching_ = false;
  Touch touch_;
  std::string typedText_;
};

}  // namespace engine
