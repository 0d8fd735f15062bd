/*
 * Gives gun carriers their shared base: cached nodes, a fire pattern and sprite sorting. InitAwake
 * must come first, because the muzzle handed to new patterns and the sprites to be sorted are
 * collected there.
 */
#include "game/battle/craft/RoleBase.h"

#include "game/battle/ShooterManager.h"

#include <climits>
#include <cmath>

namespace drovelGame {

namespace {

// A z far outside the int range would make the truncation undefined.
int TruncatedOrder(float z) {
  if (!std::isfinite(z)) return 0;
  // INT_MAX rounds up to 2147483648 as a float, so >= also catches that value, which no int can
  // hold. In range, 2.9 gives 2 and -2.9 gives -2.
  if (z >= static_cast<float>(INT_MAX)) return INT_MAX;
  if (z <= static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<int>(z);
}

}  // namespace

void RoleBase::InitAwake() {
  _tran = &transform();
  _shooterTran = _tran->Find("ShooterPos");
  _renderers.clear();
  for (engine::SpriteRenderer* renderer : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    _renderers.emplace_back(renderer);
    _orders.Keep(renderer);
  }
}

void RoleBase::Init(const PlayerVO& vo, engine::Transform* parent) {
  gameObject().SetName(vo.name);
  SetParent(parent, -1);
  transform().SetLocalPosition({0, 0, 0});
  transform().SetLocalScale({1, 1, 1});
}

void RoleBase::SetShooter(const ShooterVO& vo, bool isChange) {
  if (_shooter && !isChange) {
    _shooter->Operation(vo);
    return;
  }
  // The new pattern is built before the assignment destroys the old one.
  _shooter = ShooterManager::Instance().Spawn(vo, _shooterTran);
}

void RoleBase::SetParent(engine::Transform* parent, int orderInLayer) {
  if (parent) transform().SetParent(parent, false);
  // Read after re-parenting, so that a negative order takes the new parent's z.
  if (orderInLayer < 0) orderInLayer = ParentOrder(transform());
  _orders.Lift(orderInLayer);
}

int RoleBase::ParentOrder(const engine::Transform& node) {
  const engine::Transform* parent = node.parent();
  return parent ? TruncatedOrder(parent->localPosition().z) : 0;
}

engine::SpriteRenderer* RoleBase::RendererAt(int index) const {
  if (index < 0 || index >= static_cast<int>(_renderers.size())) return nullptr;
  return _renderers[static_cast<size_t>(index)].Get();
}

}  // namespace drovelGame
