/*
 * Turns finger events queued between frames into one touch state per frame. The feeding methods
 * only append to a queue and remember the last position. BeginFrame takes events from the front
 * until a second press or release would land in the same frame, and leaves the rest queued.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"

namespace engine {

void Input::PressFinger(Vec2 position) {
  pending_.push_back({RawEvent::Kind::Press, position});
  lastFed_ = position;
}

void Input::MoveFinger(Vec2 position) {
  pending_.push_back({RawEvent::Kind::Move, position});
  lastFed_ = position;
}

void Input::ReleaseFinger(Vec2 position) {
  pending_.push_back({RawEvent::Kind::Release, position});
  lastFed_ = position;
}

// With the finger up and nothing queued, the next frame takes the press and stops at the release
// (Began); the frame after takes the release (Ended, zero delta).
void Input::Tap(Vec2 position) {
  PressFinger(position);
  ReleaseFinger(position);
}

void Input::BeginFrame() {
  typedText_ = std::move(pendingText_);
  // A moved-from string has an unspecified value, so it is cleared before more text is appended.
  pendingText_.clear();

  const bool wasDown = down_;
  const Vec2 previous = touch_.position;
  Vec2 position = previous;
  bool began = false, ended = false;
  while (!pending_.empty()) {
    const RawEvent event = pending_.front();
    // A press while already down is no edge: it only updates the position, as a move does.
    const bool press = event.kind == RawEvent::Kind::Press && !down_;
    const bool release = event.kind == RawEvent::Kind::Release && down_;
    if (event.kind == RawEvent::Kind::Release && !down_) {
      pending_.pop_front();  // a release without a press means nothing
      continue;
    }
    // A second edge, or anything after a release, waits for the next frame.
    if ((press || release) && (began || ended)) break;
    if (ended) break;
    pending_.pop_front();
    position = event.position;
    if (press) {
      down_ = true;
      began = true;
    } else if (release) {
      down_ = false;
      ended = true;
    }
  }

  touch_.position = position;
  if (began) {
    touching_ = true;
    touch_.phase = TouchPhase::Began;
    touch_.deltaPosition = {};
  } else if (ended || wasDown) {
    touching_ = true;
    touch_.deltaPosition = position - previous;
    touch_.phase = ended                            ? TouchPhase::Ended
                   : touch_.deltaPosition == Vec2{} ? TouchPhase::Stationary
                                                    : TouchPhase::Moved;
  } else {
    // The phase keeps its old value here, so it means nothing unless touching_ is true.
    touching_ = false;
    touch_.deltaPosition = {};
  }
}

namespace {
// The world's finger: the events fed since the last frame become this frame's state.
struct WorldInput final : WorldSystem {
  explicit WorldInput(World&) {}
  void BeginFrame() override { input.BeginFrame(); }
  Input input;
};
}  // namespace

Input& World::input() { return SystemIn<WorldInput>(WorldSystem::kInput).input; }

}  // namespace engine
