#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/LayeredSortingOrders.h"
#include "game/battle/Shooter.h"
#include "game/battle/craft/PlayerVO.h"
#include "game/battle/craft/ShooterVO.h"

#include <memory>
#include <vector>

namespace drovelGame {

// Base of everything on the play field that carries a gun: the craft, the wingman and the side
// weapons. It owns the current fire pattern and knows its muzzle and its sprites.
class RoleBase : public engine::Component {
 public:
  engine::Ref<engine::GameObject> objFire;  // muzzle-fire decoration, shown while the main gun fires

  // Called by the subclasses when their object is created: caches the node, the muzzle
  // "ShooterPos" and every sprite renderer below, inactive ones included.
  void InitAwake();

  // Takes the record's name and sits at the origin of `parent` at scale one.
  virtual void Init(const PlayerVO& vo, engine::Transform* parent);
  // Without `isChange` an existing pattern only takes the new parameters (and keeps its state);
  // otherwise, or on the first call, a new pattern of `vo.Type` replaces it.
  virtual void SetShooter(const ShooterVO& vo, bool isChange);
  // Starts or stops the gun; the base has none of its own.
  virtual void SetShooting(bool isShooting) { (void)isShooting; }
  // Re-parents under `parent` when given; then every sprite sorts at its own order plus
  // `orderInLayer` (the parent's z when negative), however often it is called.
  virtual void SetParent(engine::Transform* parent, int orderInLayer);

  Shooter* shooter() const { return _shooter.get(); }
  const std::vector<engine::Ref<engine::SpriteRenderer>>& renderers() const { return _renderers; }

 protected:
  // The z of `node`'s parent truncated to a sorting order (0 without a parent).
  static int ParentOrder(const engine::Transform& node);
  // The sprite at `index`, null when there is none.
  engine::SpriteRenderer* RendererAt(int index) const;

  engine::Transform* _tran = nullptr;
  std::unique_ptr<Shooter> _shooter;
  engine::Transform* _shooterTran = nullptr;
  std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
  LayeredSortingOrders _orders;  // every sprite of the role, the shield's included
};

}  // namespace drovelGame
