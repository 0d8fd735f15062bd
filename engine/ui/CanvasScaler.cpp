/*
 * Turns the screen size and a reference resolution into a canvas scale, and has the canvas on the
 * same object laid out again when a setting is applied or the component is switched on or off.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FieldSetter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::Register(ComponentRegistry& registry) {
  registry.Register<CanvasScaler>("CanvasScaler")
      .Setter("referenceResolution", SetterOf(&CanvasScaler::SetReferenceResolution))
      .Setter("matchWidthOrHeight", SetterOf(&CanvasScaler::SetMatchWidthOrHeight));
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
  if (resolution.x > 0 && resolution.y > 0) referenceResolution_ = resolution;
  Reapply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = std::isfinite(match) ? std::clamp(match, 0.f, 1.f) : 0.f;
  Reapply();
}

float CanvasScaler::ScaleFactorFor(Vec2 screenSize) const {
  if (screenSize.x <= 0 || screenSize.y <= 0) return 1;
  // On a 2160 by 960 screen with a 1080 by 1920 reference the logs are 1 and -1; a match of 0.5
  // blends them to 0, a scale of 1, where a plain average of 2 and 0.5 would give 1.25.
  const float logWidth = std::log2(screenSize.x / referenceResolution_.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution_.y);
  return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

void CanvasScaler::Reapply() {
  if (Canvas* canvas = gameObject().GetComponent<Canvas>()) canvas->ApplyScreen();
}

}  // namespace engine
