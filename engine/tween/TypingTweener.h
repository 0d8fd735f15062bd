#pragma once

#include "engine/tween/TextTyping.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::detail {

// Types a text into its target over the duration, from nothing to the whole text; the shown
// count is the eased progress times the character count, rounded.
template <typename Property>
class TypingTweener final : public TweenCore {
 public:
  TypingTweener(Property property, std::string text, double seconds, bool richText)
      : property_(std::move(property)),
        text_(std::move(text)),
        richText_(richText),
        length_(TypedLength(text_, richText_)) {
    duration = seconds;
    Drive(property_);
  }

 protected:
  void Render(int64_t loop, double, double to, bool, bool) override {
    const float eased = std::clamp(EasedProgress(loop, to), 0.f, 1.f);
    Show(static_cast<int>(std::lround(eased * static_cast<float>(length_))));
  }
  void RenderBeforeStart() override { Show(0); }

 private:
  void Show(int count) {
    if (!property_.Alive()) return MarkLost();
    if (count == shown_) return;
    shown_ = count;
    property_.Set(TypedPrefix(text_, count, richText_));
  }

  Property property_;
  std::string text_;
  bool richText_;
  int length_;
  int shown_ = -1;
};

}  // namespace engine::detail
