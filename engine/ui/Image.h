#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

#include <vector>

namespace engine {

// A sprite drawn in the widget's rectangle, whole or partly filled (progress bars, cool-down
// overlays).
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  using FillMethod = ImageFillMethod;

  static void Register(ComponentRegistry& registry);

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  // Shown instead of `sprite` while set (a button's sprite-swap transition uses it).
  const SpritePtr& overrideSprite() const { return overrideSprite_; }
  void SetOverrideSprite(SpritePtr sprite) { overrideSprite_ = std::move(sprite); }
  const SpritePtr& activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

  // How much of a Filled image shows, clamped to 0..1.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;  // see ImageFill.h
  bool fillClockwise = true;
  bool preserveAspect = false;

  // Sizes the rectangle to the sprite's pixels as the canvas measures them; the anchors close
  // onto the lower-left one, as a fixed size needs.
  void SetNativeSize();
  // The drawn area in the rectangle's local space: the whole rectangle unless the image is
  // Filled (see ImageFillPolygon).
  std::vector<Vec2> FillPolygon() const;

 private:
  SpritePtr sprite_;
  SpritePtr overrideSprite_;
  float fillAmount_ = 1;
};

}  // namespace engine
