/*
 * Keeps a healer's line on its target and feeds the target small heals on a timer. The constructor
 * sets up the line and particles, Step runs each frame, and Destroy undoes both. The target and
 * the line are held by weak references and looked up anew at each use, since either may vanish
 * while the link lasts.
 */
#include "game/battle/venom/HealerModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/venom/VenomCommon.h"
#include "game/battle/venom/VenomHealer.h"
#include "game/widgets/LineSprite.h"
#include "game/widgets/ParticleSystemWidget.h"

#include <cmath>

namespace drovelGame {

HealerModule::HealerModule(VenomHealer& master, VenomCommon& target, LineSprite* lineTran, float healRating)
    : HealRating(healRating), Master(&master), Target(&target) {
  if (lineTran) {
    engine::GameObject& line = lineTran->gameObject();
    // The copy shares the template's parent, and the template itself is left as it was.
    if (engine::GameObject* copy = line.world().Clone(line, line.transform().parent())) {
      _lineRenderer = copy->GetComponent<LineSprite>();
      if (LineSprite* shown = _lineRenderer.Get()) shown->Show(true);
    }
  }
  UpdateLinePos();
  if (ParticleSystemWidget* particles = target.GetHealParticle()) particles->Play();
}

// Destroy may already have run by hand; it empties the references, so this second call finds
// nothing to undo.
HealerModule::~HealerModule() { Destroy(); }

void HealerModule::UpdateLinePos() {
  LineSprite* line = _lineRenderer.Get();
  VenomCommon* target = Target.Get();
  if (!line || !Master || !target) return;
  const engine::Vec2 from = Master->transform().position().xy();
  const engine::Vec2 to = target->transform().position().xy();
  line->SetPosition(0, {from.x, from.y, 0});
  line->SetPosition(1, {to.x, to.y, 0});
  if (engine::SpriteRenderer* renderer = line->Renderer()) renderer->SetColor(Master->GetCurrentColor());
}

void HealerModule::Step(float deltaTime) {
  UpdateLinePos();
  // The step that heals takes no time off the timer. With steps of 0.25 s the timer goes 0.5,
  // 0.25, 0, and the third step heals.
  if (_healTimer <= 0) {
    Heal();
    _healTimer = HealPeriod;
  } else {
    _healTimer -= deltaTime;
  }
}

void HealerModule::Heal() {
  VenomCommon* target = Target.Get();
  // The factor acts as a switch here: at 0 nothing is healed, otherwise the full HealRating is
  // given.
  if (!target || std::fabs(HealRating * HealFactor) < 1e-6f) return;
  target->AddHPRating(HealRating);
}

void HealerModule::Destroy() {
  if (LineSprite* line = _lineRenderer.Get()) {
    engine::GameObject& object = line->gameObject();
    object.SetActive(false);
    object.world().Destroy(&object);
  }
  _lineRenderer.Reset();
  // A target going away with the world keeps its particles as they are.
  if (VenomCommon* target = Target.Get(); target && !target->gameObject().IsDestroying()) {
    if (ParticleSystemWidget* particles = target->GetHealParticle()) particles->Stop();
  }
  Master = nullptr;
  Target.Reset();
}

bool HealerModule::GetIsTargetFullHitCount() const {
  const VenomCommon* target = Target.Get();
  return target && target->GetIsFullHitCount();
}

bool HealerModule::GetIsTargetDie() const {
  const VenomCommon* target = Target.Get();
  // A target that is gone counts as dead, while the full and frozen checks answer false for it.
  return !target || target->GetIsDie() || !target->gameObject().activeInHierarchy();
}

bool HealerModule::GetIsTargetFrozen() const {
  const VenomCommon* target = Target.Get();
  return target && target->GetSlowDownSpeed() == 0;
}

}  // namespace drovelGame
