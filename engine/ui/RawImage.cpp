/*
 * Registers the texture widget's template fields and sizes its rectangle to the texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::Register(ComponentRegistry& registry) {
  RegisterGraphic<RawImage>(registry, "RawImage")
      .Setter("texture", SetterOf(&RawImage::SetTexture))
      .Setter("uvRect", [](RawImage& image, const nlohmann::json& value) {
        // The four numbers are x, y, width and height; a wrong count or a non-number fails before
        // the image is touched.
        if (!value.is_array() || value.size() != 4) return false;
        float v[4];
        for (size_t i = 0; i < 4; ++i) {
          if (!value[i].is_number()) return false;
          v[i] = value[i].get<float>();
        }
        image.SetUVRect({v[0], v[1], v[2], v[3]});
        return true;
      });
}

void RawImage::SetNativeSize() {
  if (!texture_) return;
  RectTransform& rt = rectTransform();
  // Closed anchors make the size delta the full size.
  rt.SetAnchorMax(rt.anchorMin());
  rt.SetSizeDelta({static_cast<float>(texture_->width), static_cast<float>(texture_->height)});
}

}  // namespace engine
