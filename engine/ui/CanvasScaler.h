#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ComponentRegistry;

// Scales a root canvas with the screen so that a layout made for the reference resolution fits
// any window. `matchWidthOrHeight` 0 keeps the canvas exactly as wide as the reference (a
// portrait phone game's choice: screens taller than the reference give more room at the top
// and bottom, never less across); 1 keeps the height; between, the scale is blended on a log
// scale.
class CanvasScaler : public Component {
 public:
  static void Register(ComponentRegistry& registry);

  Vec2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 resolution);
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);

  // Screen pixels per canvas unit for a screen of this size.
  float ScaleFactorFor(Vec2 screenSize) const;

  void OnEnable() override { Reapply(); }
  void OnDisable() override { Reapply(); }

 private:
  void Reapply();

  Vec2 referenceResolution_{1080, 1920};
  float match_ = 0;
};

}  // namespace engine
