/*
 * Drives a side weapon's shots by timer: Init takes the first-shot delay from the mount's record,
 * SetShooting clears both timers before starting over, and the repeating timer calls OnComplete,
 * which fires the current pattern.
 */
#include "game/battle/Weapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timing/TimerScheduler.h"
#include "game/battle/Shooter.h"

#include <string>
#include <utility>

namespace drovelGame {

void Weapon::Init(int index, PlayerVO& vo, engine::Transform* mount) {
  // Cleared first so that a weapon set up again can't keep an old delay: with two records, index 2
  // leaves it at 0.
  _delay = 0;
  _isInterval = false;
  if (vo.weapons && index >= 0 && index < static_cast<int>(vo.weapons->size())) {
    const ShooterVO& mounted = (*vo.weapons)[static_cast<size_t>(index)];
    _delay = mounted.FireDistanceOffset;
    _isInterval = mounted.IsInterval;
  }
  // A copy keeps its template's name: the craft's name on its weapons would make two objects answer to it.
  const std::string name = gameObject().name();
  RoleBase::Init(vo, mount);
  gameObject().SetName(name);
}

void Weapon::SetShooting(bool isShooting) {
  TimerCancel();
  if (isShooting) AfterFirstDelay([this] { StartRepeating(); });
}

void Weapon::SetParent(engine::Transform* parent, int orderInLayer) {
  (void)orderInLayer;
  int order = 0;
  const engine::Transform* mount = parent ? parent : transform().parent();
  if (const engine::Transform* body = mount ? mount->parent() : nullptr) {
    if (const auto* renderer = body->gameObject().GetComponent<engine::SpriteRenderer>())
      order = renderer->sortingOrder();
  }
  RoleBase::SetParent(parent, order);
}

void Weapon::OnComplete() {
  if (_shooter) _shooter->Fire();
}

void Weapon::TimerCancel() {
  Cancel(_delayTimer);
  Cancel(_timer);
}

void Weapon::Cancel(engine::Timer& timer) {
  if (timer) timer.Cancel();
  timer = {};
}

void Weapon::AfterFirstDelay(std::function<void()> start) {
  // Both must hold: a delay of 0.5 with IsInterval false still starts at once.
  if (_delay != 0 && _isInterval) {
    _delayTimer = world().timers().Once(_delay, std::move(start), this);
  } else {
    start();
  }
}

void Weapon::StartRepeating() {
  // The interval is read once, here, but OnComplete looks up the pattern on each tick; a new
  // pattern's pace therefore needs another SetShooting(true).
  _timer = world().timers().Repeat(
      Interval(), [this] { OnComplete(); }, this);
}

float Weapon::Interval() const { return _shooter ? _shooter->distance() : 0; }

}  // namespace drovelGame
