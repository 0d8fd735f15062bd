#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/battle/LayeredSortingOrders.h"

#include <vector>

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace drovelGame {

// Base of every pooled play-field object that is not a bullet, a virus or an effect: the pickups
// and the flying currency icons. The pool (GameItemManager) hands out objects that are free
// (`IsDirty`); a free object is parked off screen (a free pickup is also hidden).
class GameItem : public engine::Component {
 public:
  bool IsDirty() const { return _isDirty; }

  // Re-parents keeping the world position; every renderer then sorts at the first one's template
  // order plus the new parent's local z (the layers sit at z = their key), so the object sorts
  // with the layer it now lives on. Nothing when `parent` already is the parent.
  virtual void SetParent(engine::Transform* parent);
  // Called by the pool's owners to show or hide the object; nothing by default.
  virtual void SetActive(bool isActive);
  // Called for every object in use when the battle pauses or goes on; nothing by default.
  virtual void Pause();
  virtual void Continue();
  // Frees the object and parks it at GameGlobalData::GameItemHidePos. Kinds add their tidy-up first.
  virtual void Clean();
  // Destroys the object for good; only the pool's Destroy calls it.
  virtual void Dispose();

 protected:
  // Each kind calls it when its object is created: caches every sprite renderer below, inactive
  // ones included; a new object starts in use.
  void AwakeInit();

  std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
  LayeredSortingOrders _orders;
  bool _isDirty = false;
};

}  // namespace drovelGame
