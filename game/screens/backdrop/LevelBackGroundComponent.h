#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class ComponentRegistry;
class RawImage;
class RectTransform;
}  // namespace engine

namespace drovelGame {

// The parallax backdrop of the older level map: the picture's texture scrolls with the strip and
// each decoration drifts at its own speed, coming back in at the top once it has left the bottom.
// Template fields: "imgBg", "speed", "tranUnits", "unitsSpeeds" (one per decoration).
class LevelBackGroundComponent : public engine::Component {
 public:
  static constexpr float kHalfScreen = 960;
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::RawImage> imgBg;
  float speed = 0;
  std::vector<engine::Ref<engine::RectTransform>> tranUnits;
  std::vector<float> unitsSpeeds;

  void Start() override;
  // `dir` is how far the strip moved, scaled by the map.
  void OnUpdate(float dir);

  const std::vector<float>& bottomBorders() const { return _bottomBorders; }
  const std::vector<float>& topBorders() const { return _topBorders; }

 private:
  void UvMove();
  void UnitsMove();

  int _length = 0;
  std::vector<float> _bottomBorders;
  std::vector<float> _topBorders;
  float _dir = 0;
};

}  // namespace drovelGame
