#include "game/battle/items/GameItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameGlobalData.h"

namespace drovelGame {

void GameItem::AwakeInit() {
  _renderers.clear();
  _orders = {};
  for (auto* renderer : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    _renderers.emplace_back(renderer);
    _orders.Keep(renderer);
  }
  _isDirty = false;
}

void GameItem::SetParent(engine::Transform* parent) {
  if (transform().parent() == parent) return;
  transform().SetParent(parent, true);
  // Pooled coins move between the field and the screens' layer: each move sets the template's
  // order plus the new layer, so reuse never drifts above the screens.
  _orders.LiftAllAsFirst(LayeredSortingOrders::LayerDepth(parent));
}

void GameItem::SetActive(bool isActive) { (void)isActive; }

void GameItem::Pause() {}

void GameItem::Continue() {}

void GameItem::Clean() {
  _isDirty = true;
  transform().SetLocalPosition({GameGlobalData::GameItemHidePos.x, GameGlobalData::GameItemHidePos.y, 0});
}

void GameItem::Dispose() { world().Destroy(&gameObject()); }

}  // namespace drovelGame
