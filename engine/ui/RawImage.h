#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

// A texture drawn in the widget's rectangle through a texture rectangle in texture space
// (0..1; moving it scrolls the picture, coordinates past 1 repeat it).
class RawImage : public Graphic {
 public:
  static void Register(ComponentRegistry& registry);

  const TexturePtr& texture() const { return texture_; }
  void SetTexture(TexturePtr texture) { texture_ = std::move(texture); }
  const Rect& uvRect() const { return uvRect_; }
  void SetUVRect(const Rect& rect) { uvRect_ = rect; }

  // Sizes the rectangle to the texture's pixels (the anchors close onto the lower-left one).
  void SetNativeSize();

 private:
  TexturePtr texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
