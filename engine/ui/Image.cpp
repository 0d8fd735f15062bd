/*
 * Holds an image's fill amount in range, sizes its rectangle from the shown sprite and computes
 * the polygon it covers, leaving the filled shapes to ImageFillPolygon.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::Register(ComponentRegistry& registry) {
  RegisterGraphic<Image>(registry, "Image")
      .Field("imageType", &Image::type)  // "type" names the component in a template
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("preserveAspect", &Image::preserveAspect)
      .Setter("fillAmount", SetterOf(&Image::SetFillAmount))
      .Setter("sprite", SetterOf(&Image::SetSprite));
}

// std::clamp would let NaN through, so it and the infinities become 0.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.f, 1.f) : 0.f; }

void Image::SetNativeSize() {
  const SpritePtr& shown = activeSprite();
  if (!shown) return;
  const Canvas* own = canvas();
  const float canvasUnitsPerWorldUnit = own ? own->referencePixelsPerUnit : 100.f;
  const float spritePixelsPerUnit = shown->pixelsPerUnit > 0 ? shown->pixelsPerUnit : 100.f;
  // A sprite 200 pixels wide at 50 pixels per unit, on a canvas at 100, gets scale 2 and a width
  // of 400.
  const float scale = canvasUnitsPerWorldUnit / spritePixelsPerUnit;
  RectTransform& rt = rectTransform();
  // With both anchors on one point the parent's size adds nothing, so the size delta is the whole
  // size.
  rt.SetAnchorMax(rt.anchorMin());
  rt.SetSizeDelta({shown->width * scale, shown->height * scale});
}

std::vector<Vec2> Image::FillPolygon() const {
  const Rect r = rectTransform().rect();
  if (type != Type::Filled) return {r.min(), {r.x, r.y + r.height}, r.max(), {r.x + r.width, r.y}};
  return ImageFillPolygon(r, fillMethod, fillOrigin, fillAmount_, fillClockwise);
}

}  // namespace engine
