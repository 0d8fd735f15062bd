#pragma once

#include "engine/core/Object.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::detail {

// A timeline of tweens, gaps and callbacks played one after another. Its time runs linearly (the
// ease option does not apply); its loops restart or yoyo (incremental loops restart). Nested
// tweens capture their start values when the timeline first reaches them and keep them, so every
// loop replays the same; a zero-length nested tween (an instant set) is undone when a loop rewinds.
class SequenceCore final : public TweenCore {
 public:
  explicit SequenceCore(const Object* owner);

  // Each refuses (logged) once the sequence has begun or was nested itself.
  bool Append(const std::shared_ptr<TweenCore>& tween);
  bool AppendInterval(double seconds);
  bool AppendCallback(std::function<void()> callback);

  bool DependsOn(std::span<const Object* const> targets) const override;

 protected:
  void Render(int64_t loop, double from, double to, bool includeFrom, bool callbacks) override;
  void RenderBeforeStart() override;
  void OnLoopRestart() override { RenderBeforeStart(); }

 private:
  struct Item {
    double at = 0;
    double length = 0;
    std::shared_ptr<TweenCore> tween;  // or else a callback
    std::function<void()> callback;
    // The tween's playhead as the last move left it: only this sequence moves it, and a frame that
    // leaves it in place (a tween already played through, or not reached) need not read it.
    bool shownAtStart = true;
    double shownElapsed = 0;
  };

  bool CanChange() const;
  void Forward(double from, double to, bool includeFrom, bool callbacks);
  void Backward(double from, double to, bool includeFrom, bool callbacks);
  void Aim(const TweenCore& playing);
  // Moves a child to `to` seconds of its own time; false when its target is gone.
  bool Place(Item& item, double to, bool callbacks);

  Ref<const Object> owner_;
  std::vector<Item> items_;
};

}  // namespace engine::detail
