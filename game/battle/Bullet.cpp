/*
 * Gives bullets their pool life and the helpers that their kinds share. AwakeInit gathers the
 * sprites that SetParent later lifts, so it has to run first. Init and Clean switch isDirty, the
 * flag by which the pool tells free bullets from used ones, while LateUpdate refreshes stayPos
 * from the local position.
 */
#include "game/battle/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/GameGlobalData.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace drovelGame {

namespace {

// A z outside the int range would make the truncation undefined.
int TruncatedOrder(float z) {
  // Infinity and NaN give 0; otherwise 2.9 gives 2 and -2.9 gives -2.
  if (!std::isfinite(z)) return 0;
  return static_cast<int>(std::clamp(z, -2.0e9f, 2.0e9f));
}

}  // namespace

void Bullet::AwakeInit() {
  _tran = &transform();
  _renderers.clear();
  // While a template is being woken its children may not count as active yet: what matters is
  // whether they are switched on.
  auto collect = [this](auto& self, const engine::GameObject& object) -> void {
    for (engine::SpriteRenderer* renderer : object.GetComponents<engine::SpriteRenderer>()) {
      _renderers.emplace_back(renderer);
    }
    for (const auto& child : object.children()) {
      if (child->activeSelf()) self(self, *child);
    }
  };
  collect(collect, gameObject());
}

void Bullet::LateUpdate() { stayPos = transform().localPosition(); }

void Bullet::Init() {
  isDirty = false;
  stayPos = transform().localPosition();
}

void Bullet::Clean() {
  // The hit point is saved before the move, so that right after this call it is still the place of
  // the hit and not the hide position.
  stayPos = transform().localPosition();
  const engine::Vec2 hide = GameGlobalData::GameItemHidePos;
  transform().SetLocalPosition({hide.x, hide.y, 0});
  isDirty = true;
}

void Bullet::SetParent(engine::Transform* parent) {
  if (!parent) return;
  transform().SetParent(parent, false);
  const long long by = TruncatedOrder(parent->localPosition().z);
  for (const auto& renderer : _renderers) {
    if (!renderer) continue;
    // Adds to the current order, so a second call lifts again: order 5 under z 40 becomes 45, then
    // 85.
    const long long order = std::clamp<long long>(renderer->sortingOrder() + by, INT_MIN, INT_MAX);
    renderer->SetSortingOrder(static_cast<int>(order));
  }
}

float Bullet::DeltaTime() const { return world().time().deltaTime; }

engine::Vec3 Bullet::UpTurnedBy(float degrees) {
  const float radians = degrees * engine::kDegToRad;
  // 0 degrees gives (0, 1) and 90 gives (-1, 0).
  return {-std::sin(radians), std::cos(radians), 0};
}

float Bullet::SpriteWidth(const engine::SpriteRenderer* renderer) { return renderer ? renderer->size().x : 0; }

}  // namespace drovelGame
