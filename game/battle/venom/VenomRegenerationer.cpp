/*
 * Heals the virus on a countdown: InitState sets the timer to a full period, and Update runs it
 * down and adds HealRating when it reaches zero. The same Update plays or stops the heal particles
 * by whether the hit count is full. The spin goes to the children of CrossTran, while colour and
 * kept sorting orders go through CrossRenderers.
 */
#include "game/battle/venom/VenomRegenerationer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/widgets/ParticleSystemWidget.h"

#include <algorithm>

namespace drovelGame {

void VenomRegenerationer::Register(engine::ComponentRegistry& registry) {
  VenomCommon::Register<VenomRegenerationer>(registry, "VenomRegenerationer")
      .Field("CrossTran", &VenomRegenerationer::CrossTran)
      .Field("HealPeriod", &VenomRegenerationer::HealPeriod)
      .Field("HealRating", &VenomRegenerationer::HealRating)
      .Field("CrossRenderers", &VenomRegenerationer::CrossRenderers);
}

void VenomRegenerationer::KeepOwnSortingOrders(LayeredSortingOrders& orders) {
  for (const auto& cross : CrossRenderers) orders.Keep(cross.Get());
}

void VenomRegenerationer::InitState(const BallVO& ballVO) {
  VenomCommon::InitState(ballVO);
  _timer = HealPeriod;
}

void VenomRegenerationer::Update() {
  VenomCommon::Update();
  if (ParticleSystemWidget* particles = GetHealParticle()) {
    if (GetIsFullHitCount()) {
      particles->Stop();
    } else {
      particles->Play();
    }
  }
  _timer -= world().time().deltaTime;
  // The timer restarts from a full period and drops any overshoot, so a frame heals at most once:
  // with a period of 0.5, a frame of 1.2 seconds still gives one heal.
  if (_timer <= 0) {
    _timer = HealPeriod;
    AddHPRating(HealRating);
  }
}

void VenomRegenerationer::SetRotate() {
  engine::GameObject* crosses = CrossTran.Get();
  if (!crosses) return;
  engine::TweenManager& tweens = world().tweens();
  // Split level 3 gives 6 seconds a turn; a level below 1 counts as 1, so the period cannot be 0.
  const float period = 2.0f * static_cast<float>(std::max(_ballVO.DivideCount, 1));
  for (const auto& child : crosses->children()) {
    engine::Transform& cross = child->transform();
    // The spin is relative and endless, so one left from an earlier call would add to the new one.
    tweens.Kill(cross);
    tweens.LocalRotate(cross, 360, period)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
  }
}

void VenomRegenerationer::ChangeColor(engine::Color color) {
  VenomCommon::ChangeColor(color);
  for (const auto& cross : CrossRenderers) {
    if (engine::SpriteRenderer* sprite = cross.Get()) sprite->SetColor(color);
  }
}

}  // namespace drovelGame
