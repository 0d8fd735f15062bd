#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/render/RenderFieldCodecs.h"
#include "engine/render/ResetOnCopy.h"
#include "engine/render/Sprite.h"
#include "engine/util/Event.h"
#include "game/battle/CoinManager.h"
#include "game/battle/items/GameItem.h"

namespace drovelGame {

// A timed pickup drifting across the play field. Until the pickups have their behaviour, a pickup
// is only placed where it was dropped and marked in use, so that the pool can hand it out and
// take it back.
class ItemBase : public GameItem {
 public:
  static void Register(engine::ComponentRegistry& registry) {
    registry.Register<ItemBase>("ItemBase")
        .Field("CDLineColor", &ItemBase::CDLineColor)
        .Field("ItemIconSprite", &ItemBase::ItemIconSprite);
  }

  // What the battle HUD's icon of a running effect shows and listens to.
  engine::Color CDLineColor = engine::Color::White();
  engine::SpritePtr ItemIconSprite;
  // (elapsed, duration), every frame of the effect; a copy starts without listeners.
  engine::ResetOnCopy<engine::Event<float, float>> EventItemCountDownUpdate;
  engine::ResetOnCopy<engine::Event<>> EventItemTimeOut;  // once, when the effect ends

  // Launches the pickup from `pos`; `normal` is the dropper's heading, `isPlayer` when the craft drops it.
  virtual void Init(engine::Vec3 pos, CoinManager::Type type, engine::Vec2 normal, bool isPlayer) {
    (void)normal;
    (void)isPlayer;
    _type = type;
    _isDirty = false;
    transform().SetLocalPosition(pos);
  }

  CoinManager::Type type() const { return _type; }

  void Awake() override { AwakeInit(); }

 protected:
  CoinManager::Type _type = CoinManager::NONE;
};

}  // namespace drovelGame
