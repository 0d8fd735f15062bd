#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace engine {
class ComponentRegistry;
class RawImage;
}  // namespace engine

namespace drovelGame {

// Scrolls a raw image's picture upward at `speed` texture units a second while playing; paused
// until told to play. Template fields: "rimgBg", "speed".
class RawImageWidget : public engine::Component {
 public:
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::RawImage> rimgBg;
  float speed = 0;

  void Play() { _isPause = false; }
  void Pause() { _isPause = true; }
  // Pauses and puts the picture back at its start.
  void Stop();
  void SetSprite(engine::TexturePtr texture);
  bool isPaused() const { return _isPause; }

  void Update() override;

 private:
  bool _isPause = true;
};

}  // namespace drovelGame
