#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class ComponentRegistry;
class RectTransform;
}  // namespace engine

namespace drovelGame {

class RawImageWidget;

// A vertical scroller of picture layers: while playing, every layer slides down at its own speed
// and, once wholly below the screen, comes back in above it. Paused from creation until told to
// play. Template fields: "widget" (optional scrolling picture), "trans" (the layers), "speeds"
// (each layer's downward speed in canvas units a second; one per layer).
class UIBackgroundItem : public engine::Component {
 public:
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<RawImageWidget> widget;
  std::vector<engine::Ref<engine::RectTransform>> trans;
  std::vector<float> speeds;
  bool isPause = true;

  void Play();
  void Pause();
  // Destroys the scroller's object at the end of the frame.
  void SetDestroy();

  void Awake() override;
  void Update() override;

  const std::vector<float>& bottomBorders() const { return _bottomBorders; }
  const std::vector<float>& topBorders() const { return _topBorders; }
  const std::vector<engine::Vec2>& origin() const { return _origin; }

 private:
  std::vector<float> _bottomBorders;
  std::vector<float> _topBorders;
  std::vector<engine::Vec2> _origin;
  int _length = 0;
};

}  // namespace drovelGame
