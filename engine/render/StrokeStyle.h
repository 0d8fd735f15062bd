#pragma once

#include "engine/core/Math.h"

namespace engine {

// The colour and width of a stroke, blending from its start to its end: shared by lines and trails.
class StrokeStyle {
 public:
  Color startColor() const { return startColor_; }
  void SetStartColor(Color color) { startColor_ = color; }
  Color endColor() const { return endColor_; }
  void SetEndColor(Color color) { endColor_ = color; }
  float startWidth() const { return startWidth_; }
  void SetStartWidth(float width) { startWidth_ = width; }
  float endWidth() const { return endWidth_; }
  void SetEndWidth(float width) { endWidth_ = width; }
  // Both ends at once.
  void SetWidth(float width) { startWidth_ = endWidth_ = width; }

  // Adds the template fields "startColor", "endColor", "startWidth" and "endWidth".
  template <typename Builder>
  static Builder& AddFields(Builder& builder) {
    return builder.Field("startColor", &StrokeStyle::startColor_)
        .Field("endColor", &StrokeStyle::endColor_)
        .Field("startWidth", &StrokeStyle::startWidth_)
        .Field("endWidth", &StrokeStyle::endWidth_);
  }

 private:
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
  float startWidth_ = 0.1f;
  float endWidth_ = 0.1f;
};

}  // namespace engine
