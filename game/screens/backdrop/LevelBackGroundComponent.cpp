/*
 * Scrolls a picture through its UV rectangle and moves a set of decorations down, wrapping each
 * one to the top. Start works out the wrap borders and the count that UnitsMove loops over, so
 * until Start has run no decoration moves. OnUpdate stores the direction before calling the two
 * movers, since both read it from the field.
 */
#include "game/screens/backdrop/LevelBackGroundComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstddef>

namespace drovelGame {

void LevelBackGroundComponent::Register(engine::ComponentRegistry& registry) {
  registry.Register<LevelBackGroundComponent>("LevelBackGroundComponent")
      .Field("imgBg", &LevelBackGroundComponent::imgBg)
      .Field("speed", &LevelBackGroundComponent::speed)
      .Field("tranUnits", &LevelBackGroundComponent::tranUnits)
      .Field("unitsSpeeds", &LevelBackGroundComponent::unitsSpeeds);
}

void LevelBackGroundComponent::Start() {
  // A decoration without a speed stays where it is rather than reading past the speeds.
  if (unitsSpeeds.size() != tranUnits.size()) {
    engine::log::Warn("LevelBackGroundComponent decorations and speeds differ:{} {}", tranUnits.size(),
                      unitsSpeeds.size());
  }
  _length = static_cast<int>(std::min(tranUnits.size(), unitsSpeeds.size()));
  _bottomBorders.assign(static_cast<size_t>(_length), 0.f);
  _topBorders.assign(static_cast<size_t>(_length), 0.f);
  for (size_t i = 0; i < static_cast<size_t>(_length); ++i) {
    const engine::RectTransform* unit = tranUnits[i].Get();
    // An empty slot counts as width 0 and still fills its place, so the borders keep the same
    // indices as tranUnits.
    const float width = unit ? unit->rect().width : 0.f;
    // Half the screen plus half the unit: a width of 200 gives borders of -1060 and 1060.
    _bottomBorders[i] = -width / 2 - kHalfScreen;
    _topBorders[i] = width / 2 + kHalfScreen;
  }
}

void LevelBackGroundComponent::OnUpdate(float dir) {
  _dir = dir;
  UvMove();
  UnitsMove();
}

void LevelBackGroundComponent::UvMove() {
  engine::RawImage* picture = imgBg.Get();
  if (!picture) return;
  engine::Rect uv = picture->uvRect();
  uv.y += speed * _dir * world().time().deltaTime;
  picture->SetUVRect(uv);
}

void LevelBackGroundComponent::UnitsMove() {
  const float dt = world().time().deltaTime;
  for (size_t i = 0; i < static_cast<size_t>(_length); ++i) {
    engine::RectTransform* unit = tranUnits[i].Get();
    if (!unit) continue;
    engine::Vec2 position = unit->anchoredPosition();
    // The wrap is tested before the step. With a border of -1060, a unit at -1065 is put at 1060
    // and then moved on from there, and the 5 units of overshoot are dropped.
    if (position.y < _bottomBorders[i]) position.y = _topBorders[i];
    position.y -= unitsSpeeds[i] * _dir * dt;
    unit->SetAnchoredPosition(position);
  }
}

}  // namespace drovelGame
