/*
 * Moves the image's uv rectangle along y in each update while not paused. Pausing keeps the offset
 * reached, stopping clears it.
 */
#include "game/widgets/RawImageWidget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/RawImage.h"

namespace drovelGame {

void RawImageWidget::Register(engine::ComponentRegistry& registry) {
  registry.Register<RawImageWidget>("RawImageWidget")
      .Field("rimgBg", &RawImageWidget::rimgBg)
      .Field("speed", &RawImageWidget::speed);
}

void RawImageWidget::Update() {
  if (_isPause) return;
  engine::RawImage* image = rimgBg.Get();
  if (!image) return;
  engine::Rect rect = image->uvRect();
  // Scaled by the frame time to keep the pace even: speed 0.5 over 0.02 s adds 0.01.
  rect.y += speed * world().time().deltaTime;
  image->SetUVRect(rect);
}

void RawImageWidget::Stop() {
  _isPause = true;
  if (engine::RawImage* image = rimgBg.Get()) {
    engine::Rect rect = image->uvRect();
    // Only y is reset; x and the size keep their values.
    rect.y = 0;
    image->SetUVRect(rect);
  }
}

void RawImageWidget::SetSprite(engine::TexturePtr texture) {
  if (engine::RawImage* image = rimgBg.Get()) image->SetTexture(std::move(texture));
}

}  // namespace drovelGame
